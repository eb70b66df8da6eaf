-- Base de dados comum: modelo de uma instalação nova (Angola).

-- Versão do esquema
INSERT INTO CONTROL (Version, Build) VALUES ('3.3.00', 20120812);

-- Firma de testes
INSERT INTO firm (
    CODI, NOME, MORA, LOCA, CODP, Contacto, TELF, Telemovel, TLFX, DIST, CONC, FREG, INSC, PRIN,
    JURI, NFiscal, ANOC, NPES, CAPI, CAPI_N, CAPI_E, CAPI_P, VEND, DIA_VENC, DIA_ALIM, DAT_PROC,
    TAX_SEGU, VAL_DIUT, DIA_ANTE, CT_RECIB, EMail, FirmaAtiva, NIF_Rep, NIF_TOC) VALUES
  ('999', '* Firma de Testes *', 'Rua Rainha Ginga, 24 - 3º andar', 'Luanda', 'Caixa Postal 5012',
    'Maria Neto', '222 334 455', '923 100 200', '222 334 456', 'Luanda', 'Luanda', 'Ingombota',
    'AIA - Associação Industrial de Angola', '52120 - Comércio a retalho',
    '12 - Sociedade por Quotas', '5417123456', 2004, 12, 2000000, 100, 0, 0, 180000000, 30, 22,
    NULL, 1.5, 10, 45, 1, 'geral@firmadetestes.co.ao', 1, '000000000', '000000000');

-- Grupos: 20-29 faltas e descontos, 30-39 descontos do funcionário, 40-49 encargos
-- da entidade patronal (calculados), os restantes abonos
INSERT INTO grup (CODI, C_TIPO, DESC, DPOC, CPOC) VALUES
  ( 1, 'A', 'Vencimento',              NULL, NULL),
  ( 2, 'A', 'Subsídio de Alimentação', NULL, NULL),
  ( 3, 'A', 'Subsídios Regulares',     NULL, NULL),
  ( 4, 'A', 'Subsídio de Férias',      NULL, NULL),
  ( 5, 'A', 'Subsídio de Natal',       NULL, NULL),
  ( 6, 'A', 'Diuturnidades',           NULL, NULL),
  ( 7, 'A', 'Prémios e Gratificações', NULL, NULL),
  ( 8, 'A', 'Ajudas de Custo',         NULL, NULL),
  ( 9, 'A', 'Outros Abonos',           NULL, NULL),
  (10, 'A', 'Horas Extraordinárias',   NULL, NULL),
  (20, 'B', 'Faltas (Vencimento)',     NULL, NULL),
  (21, 'B', 'Faltas (Alimentação)',    NULL, NULL),
  (22, 'B', 'Outros Descontos',        NULL, NULL),
  (30, 'C', 'INSS (Funcionário)',      NULL, NULL),
  (31, 'C', 'IRT',                     NULL, NULL),
  (32, 'C', 'Imposto de Selo',         NULL, NULL),
  (33, 'C', 'Quotização Sindical',     NULL, NULL),
  (34, 'C', 'Seguro (Funcionário)',    NULL, NULL),
  (35, 'C', 'Taxa Especial',           NULL, NULL),
  (40, 'D', 'INSS (Patronato)',        NULL, NULL),
  (41, 'D', 'Seguro do Patronato',     NULL, NULL);

-- Abonos, faltas e descontos.
-- Q_FORM 1 utilizador, 2 uma unidade, 3 dias de vencimento, 4 dias de alimentação;
-- V_FORM 1 utilizador, 2 dia de vencimento, 3 dia de alimentação, 4 hora, 5 diuturnidade;
-- I_FORM 1 com ISEN por unidade (0 = sujeito na totalidade).
-- Alimentação: isenta de IRT até 1363,64 Kz/dia (30 000 Kz em 22 dias), fora do INSS;
-- transporte: isento de IRT até 30 000 Kz/mês, fora do INSS.
INSERT INTO abon (CODI, C_GRUP, C_TIPO, DESC, PERC, Q_FORM, V_FORM, I_FORM, SEGS, IRS, SELO, SIND, SEGU, COLU, ISEN, C_COMP, C_NATU, IRS2) VALUES
  ( 1,  1, 'A', 'Vencimento Base',          100, 3, 2, 1, 1, 1, 0, 1, 1, 2,       0, 0,    1, 0),
  ( 2,  1, 'A', 'Vencimento (horas)',       100, 1, 4, 1, 1, 1, 0, 1, 1, 2,       0, 0,    1, 0),
  ( 3,  2, 'A', 'Subsídio de Alimentação',  100, 4, 3, 1, 0, 1, 0, 0, 0, 1, 1363.64, 0,   14, 0),
  ( 4,  3, 'A', 'Subsídio de Transporte',   100, 2, 1, 1, 0, 1, 0, 0, 0, 1,   30000, 0,    7, 0),
  ( 5,  6, 'A', 'Diuturnidades',            100, 1, 5, 1, 1, 1, 0, 0, 1, 3,       0, 0,   10, 0),
  ( 6,  3, 'A', 'Subsídio de Habitação',    100, 2, 1, 1, 1, 1, 0, 0, 1, 3,       0, 0,   10, 0),
  ( 7,  3, 'A', 'Abono de Família',         100, 1, 1, 1, 0, 0, 0, 0, 0, 1,       0, 0,   10, 0),
  ( 8,  3, 'A', 'Subsídio de Chefia',       100, 2, 1, 1, 1, 1, 0, 0, 1, 3,       0, 0,   10, 0),
  ( 9,  3, 'A', 'Abono para Falhas',        100, 2, 1, 1, 1, 1, 0, 0, 1, 3,       0, 0,   10, 0),
  (10,  7, 'A', 'Prémio de Produtividade',  100, 2, 1, 1, 1, 1, 0, 0, 1, 5,       0, 0,    8, 0),
  (11,  7, 'A', 'Gratificação',             100, 2, 1, 1, 1, 1, 0, 0, 1, 5,       0, 0,   11, 0),
  (12,  7, 'A', 'Comissões',                100, 2, 1, 1, 1, 1, 0, 0, 1, 5,       0, 0,    2, 0),
  (13,  8, 'A', 'Ajudas de Custo',          100, 1, 1, 1, 0, 0, 0, 0, 0, 1,       0, 0,    7, 0),
  (14, 10, 'A', 'Horas Extra (50%)',        150, 1, 4, 1, 1, 1, 0, 0, 1, 5,       0, 0,   15, 0),
  (15, 10, 'A', 'Horas Extra (75%)',        175, 1, 4, 1, 1, 1, 0, 0, 1, 5,       0, 0,   15, 0),
  (16, 10, 'A', 'Trabalho Nocturno (25%)',   25, 1, 4, 1, 1, 1, 0, 0, 1, 5,       0, 0,   16, 0),
  (17,  4, 'A', 'Subsídio de Férias',        50, 1, 2, 1, 1, 1, 0, 0, 1, 4,       0, 0,    5, 0),
  (18,  5, 'A', 'Subsídio de Natal',         50, 1, 2, 1, 1, 1, 0, 0, 1, 4,       0, 0,    4, 0),
  (19,  9, 'A', 'Férias Não Gozadas',       100, 1, 2, 1, 1, 1, 0, 0, 1, 5,       0, 0,    9, 0),
  (20,  1, 'A', 'Diferenças de Vencimento', 100, 2, 1, 1, 1, 1, 0, 1, 1, 2,       0, 0,   12, 0),
  (21,  9, 'A', 'Compensação p/ Cessação',  100, 2, 1, 1, 0, 0, 0, 0, 0, 1,       0, 0,    3, 0),
  (30, 20, 'B', 'Falta (horas)',            100, 1, 4, 1, 1, 1, 0, 0, 0, 2,       0, 0,    1, 0),
  (31, 21, 'B', 'Falta (dias alimentação)', 100, 1, 3, 1, 0, 1, 0, 0, 0, 1, 1363.64, 0,   14, 0),
  (32, 20, 'B', 'Falta (dias vencimento)',  100, 1, 2, 1, 1, 1, 0, 0, 0, 2,       0, 0,    1, 0),
  (33, 20, 'B', 'Licença sem Vencimento',   100, 1, 2, 1, 1, 1, 0, 0, 0, 2,       0, 0,    1, 0),
  (34, 20, 'B', 'Suspensão Disciplinar',    100, 1, 2, 1, 1, 1, 0, 0, 0, 2,       0, 0,    1, 0),
  (35, 22, 'B', 'Adiantamento',             100, 2, 1, 1, 0, 0, 0, 0, 0, 1,       0, 0, NULL, 0),
  (36, 22, 'B', 'Desconto Diverso',         100, 2, 1, 1, 0, 0, 0, 0, 0, 1,       0, 0, NULL, 0),
  (37, 22, 'B', 'Reembolso de Empréstimo',  100, 2, 1, 1, 0, 0, 0, 0, 0, 1,       0, 0, NULL, 0);

-- Tabela de taxas em uso (IRS). O IRT angolano não depende do agregado nem dos
-- dependentes: cada linha dá a taxa média efectiva da tabela de escalões (IRT_AO)
-- no tecto da linha, igual nas seis tabelas e em todas as colunas de dependentes.
INSERT INTO irs (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) VALUES
  (1,     25000,     0,     0,     0,     0,     0,     0),
  (1,     30000,  0.83,  0.83,  0.83,  0.83,  0.83,  0.83),
  (1,     35000,  1.57,  1.57,  1.57,  1.57,  1.57,  1.57),
  (1,     40000,  2.25,  2.25,  2.25,  2.25,  2.25,  2.25),
  (1,     45000,  2.89,  2.89,  2.89,  2.89,  2.89,  2.89),
  (1,     50000,   3.5,   3.5,   3.5,   3.5,   3.5,   3.5),
  (1,     70000,  5.36,  5.36,  5.36,  5.36,  5.36,  5.36),
  (1,     90000,  6.61,  6.61,  6.61,  6.61,  6.61,  6.61),
  (1,    110000,  7.59,  7.59,  7.59,  7.59,  7.59,  7.59),
  (1,    140000,  8.75,  8.75,  8.75,  8.75,  8.75,  8.75),
  (1,    170000,  9.68,  9.68,  9.68,  9.68,  9.68,  9.68),
  (1,    200000, 10.47, 10.47, 10.47, 10.47, 10.47, 10.47),
  (1,    230000,  11.2,  11.2,  11.2,  11.2,  11.2,  11.2),
  (1,    300000, 12.55, 12.55, 12.55, 12.55, 12.55, 12.55),
  (1,    400000, 13.66, 13.66, 13.66, 13.66, 13.66, 13.66),
  (1,    500000, 14.33, 14.33, 14.33, 14.33, 14.33, 14.33),
  (1,    750000, 15.22, 15.22, 15.22, 15.22, 15.22, 15.22),
  (1,   1000000, 15.66, 15.66, 15.66, 15.66, 15.66, 15.66),
  (1,   2000000, 16.33, 16.33, 16.33, 16.33, 16.33, 16.33),
  (1,   5000000, 16.73, 16.73, 16.73, 16.73, 16.73, 16.73),
  (1, 999999999,    17,    17,    17,    17,    17,    17),
  (2,     25000,     0,     0,     0,     0,     0,     0),
  (2,     30000,  0.83,  0.83,  0.83,  0.83,  0.83,  0.83),
  (2,     35000,  1.57,  1.57,  1.57,  1.57,  1.57,  1.57),
  (2,     40000,  2.25,  2.25,  2.25,  2.25,  2.25,  2.25),
  (2,     45000,  2.89,  2.89,  2.89,  2.89,  2.89,  2.89),
  (2,     50000,   3.5,   3.5,   3.5,   3.5,   3.5,   3.5),
  (2,     70000,  5.36,  5.36,  5.36,  5.36,  5.36,  5.36),
  (2,     90000,  6.61,  6.61,  6.61,  6.61,  6.61,  6.61),
  (2,    110000,  7.59,  7.59,  7.59,  7.59,  7.59,  7.59),
  (2,    140000,  8.75,  8.75,  8.75,  8.75,  8.75,  8.75),
  (2,    170000,  9.68,  9.68,  9.68,  9.68,  9.68,  9.68),
  (2,    200000, 10.47, 10.47, 10.47, 10.47, 10.47, 10.47),
  (2,    230000,  11.2,  11.2,  11.2,  11.2,  11.2,  11.2),
  (2,    300000, 12.55, 12.55, 12.55, 12.55, 12.55, 12.55),
  (2,    400000, 13.66, 13.66, 13.66, 13.66, 13.66, 13.66),
  (2,    500000, 14.33, 14.33, 14.33, 14.33, 14.33, 14.33),
  (2,    750000, 15.22, 15.22, 15.22, 15.22, 15.22, 15.22),
  (2,   1000000, 15.66, 15.66, 15.66, 15.66, 15.66, 15.66),
  (2,   2000000, 16.33, 16.33, 16.33, 16.33, 16.33, 16.33),
  (2,   5000000, 16.73, 16.73, 16.73, 16.73, 16.73, 16.73),
  (2, 999999999,    17,    17,    17,    17,    17,    17),
  (3,     25000,     0,     0,     0,     0,     0,     0),
  (3,     30000,  0.83,  0.83,  0.83,  0.83,  0.83,  0.83),
  (3,     35000,  1.57,  1.57,  1.57,  1.57,  1.57,  1.57),
  (3,     40000,  2.25,  2.25,  2.25,  2.25,  2.25,  2.25),
  (3,     45000,  2.89,  2.89,  2.89,  2.89,  2.89,  2.89),
  (3,     50000,   3.5,   3.5,   3.5,   3.5,   3.5,   3.5),
  (3,     70000,  5.36,  5.36,  5.36,  5.36,  5.36,  5.36),
  (3,     90000,  6.61,  6.61,  6.61,  6.61,  6.61,  6.61),
  (3,    110000,  7.59,  7.59,  7.59,  7.59,  7.59,  7.59),
  (3,    140000,  8.75,  8.75,  8.75,  8.75,  8.75,  8.75),
  (3,    170000,  9.68,  9.68,  9.68,  9.68,  9.68,  9.68),
  (3,    200000, 10.47, 10.47, 10.47, 10.47, 10.47, 10.47),
  (3,    230000,  11.2,  11.2,  11.2,  11.2,  11.2,  11.2),
  (3,    300000, 12.55, 12.55, 12.55, 12.55, 12.55, 12.55),
  (3,    400000, 13.66, 13.66, 13.66, 13.66, 13.66, 13.66),
  (3,    500000, 14.33, 14.33, 14.33, 14.33, 14.33, 14.33),
  (3,    750000, 15.22, 15.22, 15.22, 15.22, 15.22, 15.22),
  (3,   1000000, 15.66, 15.66, 15.66, 15.66, 15.66, 15.66),
  (3,   2000000, 16.33, 16.33, 16.33, 16.33, 16.33, 16.33),
  (3,   5000000, 16.73, 16.73, 16.73, 16.73, 16.73, 16.73),
  (3, 999999999,    17,    17,    17,    17,    17,    17),
  (4,     25000,     0,     0,     0,     0,     0,     0),
  (4,     30000,  0.83,  0.83,  0.83,  0.83,  0.83,  0.83),
  (4,     35000,  1.57,  1.57,  1.57,  1.57,  1.57,  1.57),
  (4,     40000,  2.25,  2.25,  2.25,  2.25,  2.25,  2.25),
  (4,     45000,  2.89,  2.89,  2.89,  2.89,  2.89,  2.89),
  (4,     50000,   3.5,   3.5,   3.5,   3.5,   3.5,   3.5),
  (4,     70000,  5.36,  5.36,  5.36,  5.36,  5.36,  5.36),
  (4,     90000,  6.61,  6.61,  6.61,  6.61,  6.61,  6.61),
  (4,    110000,  7.59,  7.59,  7.59,  7.59,  7.59,  7.59),
  (4,    140000,  8.75,  8.75,  8.75,  8.75,  8.75,  8.75),
  (4,    170000,  9.68,  9.68,  9.68,  9.68,  9.68,  9.68),
  (4,    200000, 10.47, 10.47, 10.47, 10.47, 10.47, 10.47),
  (4,    230000,  11.2,  11.2,  11.2,  11.2,  11.2,  11.2),
  (4,    300000, 12.55, 12.55, 12.55, 12.55, 12.55, 12.55),
  (4,    400000, 13.66, 13.66, 13.66, 13.66, 13.66, 13.66),
  (4,    500000, 14.33, 14.33, 14.33, 14.33, 14.33, 14.33),
  (4,    750000, 15.22, 15.22, 15.22, 15.22, 15.22, 15.22),
  (4,   1000000, 15.66, 15.66, 15.66, 15.66, 15.66, 15.66),
  (4,   2000000, 16.33, 16.33, 16.33, 16.33, 16.33, 16.33),
  (4,   5000000, 16.73, 16.73, 16.73, 16.73, 16.73, 16.73),
  (4, 999999999,    17,    17,    17,    17,    17,    17),
  (5,     25000,     0,     0,     0,     0,     0,     0),
  (5,     30000,  0.83,  0.83,  0.83,  0.83,  0.83,  0.83),
  (5,     35000,  1.57,  1.57,  1.57,  1.57,  1.57,  1.57),
  (5,     40000,  2.25,  2.25,  2.25,  2.25,  2.25,  2.25),
  (5,     45000,  2.89,  2.89,  2.89,  2.89,  2.89,  2.89),
  (5,     50000,   3.5,   3.5,   3.5,   3.5,   3.5,   3.5),
  (5,     70000,  5.36,  5.36,  5.36,  5.36,  5.36,  5.36),
  (5,     90000,  6.61,  6.61,  6.61,  6.61,  6.61,  6.61),
  (5,    110000,  7.59,  7.59,  7.59,  7.59,  7.59,  7.59),
  (5,    140000,  8.75,  8.75,  8.75,  8.75,  8.75,  8.75),
  (5,    170000,  9.68,  9.68,  9.68,  9.68,  9.68,  9.68),
  (5,    200000, 10.47, 10.47, 10.47, 10.47, 10.47, 10.47),
  (5,    230000,  11.2,  11.2,  11.2,  11.2,  11.2,  11.2),
  (5,    300000, 12.55, 12.55, 12.55, 12.55, 12.55, 12.55),
  (5,    400000, 13.66, 13.66, 13.66, 13.66, 13.66, 13.66),
  (5,    500000, 14.33, 14.33, 14.33, 14.33, 14.33, 14.33),
  (5,    750000, 15.22, 15.22, 15.22, 15.22, 15.22, 15.22),
  (5,   1000000, 15.66, 15.66, 15.66, 15.66, 15.66, 15.66),
  (5,   2000000, 16.33, 16.33, 16.33, 16.33, 16.33, 16.33),
  (5,   5000000, 16.73, 16.73, 16.73, 16.73, 16.73, 16.73),
  (5, 999999999,    17,    17,    17,    17,    17,    17),
  (6,     25000,     0,     0,     0,     0,     0,     0),
  (6,     30000,  0.83,  0.83,  0.83,  0.83,  0.83,  0.83),
  (6,     35000,  1.57,  1.57,  1.57,  1.57,  1.57,  1.57),
  (6,     40000,  2.25,  2.25,  2.25,  2.25,  2.25,  2.25),
  (6,     45000,  2.89,  2.89,  2.89,  2.89,  2.89,  2.89),
  (6,     50000,   3.5,   3.5,   3.5,   3.5,   3.5,   3.5),
  (6,     70000,  5.36,  5.36,  5.36,  5.36,  5.36,  5.36),
  (6,     90000,  6.61,  6.61,  6.61,  6.61,  6.61,  6.61),
  (6,    110000,  7.59,  7.59,  7.59,  7.59,  7.59,  7.59),
  (6,    140000,  8.75,  8.75,  8.75,  8.75,  8.75,  8.75),
  (6,    170000,  9.68,  9.68,  9.68,  9.68,  9.68,  9.68),
  (6,    200000, 10.47, 10.47, 10.47, 10.47, 10.47, 10.47),
  (6,    230000,  11.2,  11.2,  11.2,  11.2,  11.2,  11.2),
  (6,    300000, 12.55, 12.55, 12.55, 12.55, 12.55, 12.55),
  (6,    400000, 13.66, 13.66, 13.66, 13.66, 13.66, 13.66),
  (6,    500000, 14.33, 14.33, 14.33, 14.33, 14.33, 14.33),
  (6,    750000, 15.22, 15.22, 15.22, 15.22, 15.22, 15.22),
  (6,   1000000, 15.66, 15.66, 15.66, 15.66, 15.66, 15.66),
  (6,   2000000, 16.33, 16.33, 16.33, 16.33, 16.33, 16.33),
  (6,   5000000, 16.73, 16.73, 16.73, 16.73, 16.73, 16.73),
  (6, 999999999,    17,    17,    17,    17,    17,    17);

-- Tabelas anuais que a configuração pode instalar em IRS. Os escalões do IRT
-- não mudaram entre 2009 e 2012 e Angola não tem tabelas regionais: todas
-- repetem a tabela em uso.
CREATE TABLE IF NOT EXISTS IRS_2009A (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2009A (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2009 (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2009 (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2010A (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2010A (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2010 (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2010 (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2011A (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2011A (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2011 (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2011 (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2012A (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2012A (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;
CREATE TABLE IF NOT EXISTS IRS_2012 (CODI SMALLINT NOT NULL, ATE FLOAT, DEPE0 FLOAT, DEPE1 FLOAT, DEPE2 FLOAT, DEPE3 FLOAT, DEPE4 FLOAT, DEPE5 FLOAT);
INSERT INTO IRS_2012 (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs ORDER BY CODI, ATE;

-- Escalões do IRT
INSERT INTO IRT_AO (Codigo, Minimo, Maximo, ValMin, Taxa) VALUES
  ( 1,      0,     25000,     0,  0),
  ( 2,  25001,     30000,     0,  5),
  ( 3,  30001,     35000,   250,  6),
  ( 4,  35001,     40000,   550,  7),
  ( 5,  40001,     45000,   900,  8),
  ( 6,  45001,     50000,  1300,  9),
  ( 7,  50001,     70000,  1750, 10),
  ( 8,  70001,     90000,  3750, 11),
  ( 9,  90001,    110000,  5950, 12),
  (10, 110001,    140000,  8350, 13),
  (11, 140001,    170000, 12250, 14),
  (12, 170001,    200000, 16450, 15),
  (13, 200001,    230000, 20950, 16),
  (14, 230001, 999999999, 25750, 17);

-- Tabelas de escalões do IRT por ano, que a configuração pode instalar em IRT_AO.
-- O cálculo do programa tributa a taxa sobre o excesso de Minimo + 1: os escalões
-- publicados ("excesso sobre L") guardam-se com Minimo = L - 1. Os valores de 2024 e
-- de 2026 são os citados pelos editores de software de salários a partir das leis;
-- um escalão corrige-se aqui, sem nova versão do programa.
CREATE TABLE IF NOT EXISTS TabelasIRT (Nome VARCHAR(20) NOT NULL PRIMARY KEY, Tabela VARCHAR(30) NOT NULL, Ano SMALLINT NOT NULL, Fonte VARCHAR(250));
INSERT INTO TabelasIRT (Nome, Tabela, Ano, Fonte) VALUES
  ('IRT 2012', 'IRT_AO_2012', 2012, 'Escalões fornecidos com o programa (14 escalões de 0 a 999999999)'),
  ('IRT 2024', 'IRT_AO_2024', 2024, 'Lei do Orçamento Geral do Estado para 2024, tabela do IRT (valores citados por editores de software de salários)'),
  ('IRT 2026', 'IRT_AO_2026', 2026, 'Lei n.º 14/25, Orçamento Geral do Estado para 2026, Anexo I (valores citados por editores de software de salários)');

CREATE TABLE IF NOT EXISTS IRT_AO_2012 (Codigo SMALLINT NOT NULL, Minimo FLOAT, Maximo FLOAT, ValMin FLOAT, Taxa FLOAT);
INSERT INTO IRT_AO_2012 (Codigo, Minimo, Maximo, ValMin, Taxa) SELECT Codigo, Minimo, Maximo, ValMin, Taxa FROM IRT_AO ORDER BY Maximo;

-- 2024 e 2025. Os valores fixos a partir do escalão 7 são os publicados (187 249 e
-- seguintes), uma unidade abaixo dos de 2026 (duas no último).
CREATE TABLE IF NOT EXISTS IRT_AO_2024 (Codigo SMALLINT NOT NULL, Minimo FLOAT, Maximo FLOAT, ValMin FLOAT, Taxa FLOAT);
INSERT INTO IRT_AO_2024 (Codigo, Minimo, Maximo, ValMin, Taxa) VALUES
  ( 1,       0,    100000,       0,    0),
  ( 2,   99999,    150000,       0,   13),
  ( 3,  149999,    200000,   12500,   16),
  ( 4,  199999,    300000,   31250,   18),
  ( 5,  299999,    500000,   49250,   19),
  ( 6,  499999,   1000000,   87250,   20),
  ( 7,  999999,   1500000,  187249,   21),
  ( 8, 1499999,   2000000,  292249,   22),
  ( 9, 1999999,   2500000,  402249,   23),
  (10, 2499999,   5000000,  517249,   24),
  (11, 4999999,  10000000, 1117249, 24.5),
  (12, 9999999, 999999999, 2342248,   25);

CREATE TABLE IF NOT EXISTS IRT_AO_2026 (Codigo SMALLINT NOT NULL, Minimo FLOAT, Maximo FLOAT, ValMin FLOAT, Taxa FLOAT);
INSERT INTO IRT_AO_2026 (Codigo, Minimo, Maximo, ValMin, Taxa) VALUES
  ( 1,       0,    150000,       0,    0),
  ( 2,  149999,    200000,   12500,   16),
  ( 3,  199999,    300000,   31250,   18),
  ( 4,  299999,    500000,   49250,   19),
  ( 5,  499999,   1000000,   87250,   20),
  ( 6,  999999,   1500000,  187250,   21),
  ( 7, 1499999,   2000000,  292250,   22),
  ( 8, 1999999,   2500000,  402250,   23),
  ( 9, 2499999,   5000000,  517250,   24),
  (10, 4999999,  10000000, 1117250, 24.5),
  (11, 9999999, 999999999, 2342250,   25);

-- Instrumentos de regulamentação do trabalho (código 1: o dos novos funcionários)
INSERT INTO irt (CODI, DESC, NUME, DATA, CodIRCT) VALUES
  (1, 'Lei Geral do Trabalho (sem instrumento colectivo)', 0, 36567, '00000'),
  (2, 'Acordo Colectivo de Trabalho da Empresa',           0,  NULL, '00001'),
  (3, 'Convenção Colectiva de Trabalho do Comércio',       0,  NULL, '00002');

-- Habilitações literárias
INSERT INTO habi (CODI, DESC, LOCK, CodigoQP) VALUES
  (1, 'Sem Escolaridade',    0, '010'),
  (2, 'Ensino Primário',     0, '020'),
  (3, 'Secundário 1º Ciclo', 0, '030'),
  (4, 'Secundário 2º Ciclo', 0, '040'),
  (5, 'Técnico Médio',       0, '050'),
  (6, 'Bacharelato',         0, '060'),
  (7, 'Licenciatura',        0, '070'),
  (8, 'Mestrado',            0, '080'),
  (9, 'Doutoramento',        0, '090');

-- Profissões (códigos de quadros de pessoal pela classificação internacional)
INSERT INTO prof (CODI, DESC, LOCK, CodigoQP) VALUES
  ( 1, 'Director Geral',         0, '112000'),
  ( 2, 'Director Comercial',     0, '122100'),
  ( 3, 'Contabilista',           0, '241100'),
  ( 4, 'Técnico Administrativo', 0, '334100'),
  ( 5, 'Secretária',             0, '412000'),
  ( 6, 'Motorista',              0, '832200'),
  ( 7, 'Fiel de Armazém',        0, '432100'),
  ( 8, 'Vendedor',               0, '522300'),
  ( 9, 'Caixa',                  0, '523000'),
  (10, 'Electricista',           0, '741100'),
  (11, 'Guarda',                 0, '541400'),
  (12, 'Técnico de Informática', 0, '351200'),
  (13, 'Empregado de Limpeza',   0, '911200'),
  (14, 'Mecânico de Automóveis', 0, '723100');

-- Sindicatos (código 1: nenhum, protegido)
INSERT INTO sind (CODI, DESC, CPOC, LOCK) VALUES
  (1, 'Nenhum',         NULL, 1),
  (2, 'UNTA-CS',        NULL, 0),
  (3, 'CGSILA',         NULL, 0),
  (4, 'Força Sindical', NULL, 0);

-- Situações na profissão (o código é escrito com um algarismo nos quadros de pessoal)
INSERT INTO situ (CODI, DESC, LOCK) VALUES
  (1, 'Empregador', 0),
  (2, 'Empregado',  0),
  (3, 'Cooperador', 0),
  (4, 'Familiar',   0),
  (5, 'Outra',      0);

-- Utilizadores protegidos, ambos com a chave vazia
INSERT INTO Utilizadores (UserName, UserPass, IsSupervisor, Lock) VALUES
  ('SUPERVISOR', '$argon2id$v=19$m=65536,t=2,p=1$RJe9i7eI3POaP1b6gwzDZg$Cqs6kH2ZyIOCgaUyq/kWt3qwBv+gJ48ClAHJJA5yR2c', 1, 1),
  ('NORMAL',     '$argon2id$v=19$m=65536,t=2,p=1$fx65RcGRHQx8hJoveQcyBw$1xX2gm4PYUtMnCqqFULfJZ76DOwA4+e6N8rjIrEqQLk', 0, 1);
