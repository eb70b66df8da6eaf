# Copies data/System into the program folder; the seed rows of the templates stay behind (the
# build turns them into the template databases).
file(COPY ${ORIGEM}/ DESTINATION ${DESTINO} REGEX "/Data/[^/]*\\.sql$" EXCLUDE)
