#pragma once

struct sqlite3;

// Registers PT_NOCASE on a connection: texts compare without regard to letter case (accented
// letters included), and order the way a Portuguese reader expects, "Álvaro" beside "Alberto"
// rather than after "Zé". Two texts are equal only when they differ in letter case alone.
// Answers false when SQLite refuses the registration.
bool RegistarColacoes(sqlite3* ligacao);

// The comparison itself: negative, zero or positive.
int CompararSemMaiusculas(const char* a, int tamanhoA, const char* b, int tamanhoB);
