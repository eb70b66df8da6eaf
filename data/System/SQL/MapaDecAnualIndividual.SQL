-- Individual annual income declaration: one statement per employee of the tax year.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F first and last employee number;
--             ParP_ANO                 the tax year.
--
-- The rend rows of the year for the employees of the range, as kept on the annual declaration
-- page, except those with change code 3 ("Supressão"): a suppressed row is not stated to the
-- employee. A row with no change code counts as code 0.
--
-- CS98 (index KEY_1: C_FUNC): one row per employee with rows, and the year's totals over them:
--       C_FUNC, ANO, VSUJ, VRET, Descontos, Sindicato, TaxaRet2011, TaxasLiber, CompensaIRS.
-- CS99 (index KEY_1: C_FUNC, C_REND): each row: C_FUNC, ANO, C_REND, TipoRend (the type's
--       letter code, blank for 13 and 14), DescRend (its text), ALTE and the seven amounts.

DROP TABLE if exists MEMORY CS98;
DROP TABLE if exists MEMORY CS99;

CREATE TABLE MEMORY.CS99 (
  C_FUNC INTEGER, ANO INTEGER, C_REND INTEGER, TipoRend TEXT, DescRend TEXT, ALTE INTEGER,
  VSUJ REAL, VRET REAL, Descontos REAL, Sindicato REAL, TaxaRet2011 REAL, TaxasLiber REAL,
  CompensaIRS REAL);

INSERT INTO MEMORY.CS99
SELECT C_FUNC, ANO, C_REND,
       CASE C_REND WHEN 1 THEN 'A' WHEN 2 THEN 'B' WHEN 3 THEN 'C' WHEN 4 THEN 'E'
                   WHEN 5 THEN 'F' WHEN 6 THEN 'G' WHEN 7 THEN 'H' WHEN 8 THEN 'R'
                   WHEN 9 THEN 'S' WHEN 10 THEN 'B1' WHEN 11 THEN 'E1' WHEN 12 THEN 'F1'
                   ELSE '' END,
       CASE C_REND WHEN 1 THEN 'A - Trabalho dependente'
                   WHEN 2 THEN 'B - Rendimentos empresariais e profissionais'
                   WHEN 3 THEN 'C - Comissões (Categoria C)'
                   WHEN 4 THEN 'E - Outros rendimentos de capitais'
                   WHEN 5 THEN 'F - Prediais'
                   WHEN 6 THEN 'G - Incrementos patrimoniais'
                   WHEN 7 THEN 'H - Pensões'
                   WHEN 8 THEN 'R - Retenções de IRC'
                   WHEN 9 THEN 'S - Rendimentos isentos suj. englobamento'
                   WHEN 10 THEN 'B1 - Trab.independente (isento)'
                   WHEN 11 THEN 'E1 - Capitais (isento)'
                   WHEN 12 THEN 'F1 - Prediais (isento)'
                   WHEN 13 THEN 'Contribuições obrigatórias regime prot. social'
                   WHEN 14 THEN 'Despesas de saúde pagas não reembolsadas'
                   ELSE '' END,
       COALESCE(ALTE, 0),
       COALESCE(VSUJ, 0), COALESCE(VRET, 0), COALESCE(Descontos, 0), COALESCE(Sindicato, 0),
       COALESCE(TaxaRet2011, 0), COALESCE(TaxasLiber, 0), COALESCE(CompensaIRS, 0)
  FROM rend
 WHERE ANO = :ParP_ANO
   AND C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
   AND COALESCE(ALTE, 0) <> 3
 ORDER BY C_FUNC, C_REND, rowid;

CREATE INDEX MEMORY.CS99_KEY_1 ON CS99 (C_FUNC, C_REND);

CREATE TABLE MEMORY.CS98 (
  C_FUNC INTEGER, ANO INTEGER, VSUJ REAL, VRET REAL, Descontos REAL, Sindicato REAL,
  TaxaRet2011 REAL, TaxasLiber REAL, CompensaIRS REAL);

INSERT INTO MEMORY.CS98
SELECT C_FUNC, ANO, ROUND(SUM(VSUJ), 2), ROUND(SUM(VRET), 2), ROUND(SUM(Descontos), 2),
       ROUND(SUM(Sindicato), 2), ROUND(SUM(TaxaRet2011), 2), ROUND(SUM(TaxasLiber), 2),
       ROUND(SUM(CompensaIRS), 2)
  FROM MEMORY.CS99
 GROUP BY C_FUNC, ANO
 ORDER BY C_FUNC;

CREATE INDEX MEMORY.CS98_KEY_1 ON CS98 (C_FUNC);
