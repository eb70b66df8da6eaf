-- Base de dados da firma de testes 999, com funcionários de exemplo.

-- Versão do esquema
INSERT INTO CONTROL (Version, Build) VALUES ('3.3.00', 20120812);

-- Estabelecimentos (1: sede)
INSERT INTO esta (
    CODI, NOME, MORA, LOCA, CODP, TELF, TLFX, DIST, CONC, FREG, SEGS, NCONTRIB, PRIN, NPES, F_CODI,
    F_DESC, UL_TAB_SAL, CodDisConFre) VALUES
  (1, 'SEDE', 'Rua Rainha Ginga, 24 - 3º andar', 'Luanda', 'Caixa Postal 5012', '222 334 455',
    '222 334 456', 'Luanda', 'Luanda', 'Ingombota', 'INSS - Luanda', '1002345',
    '52120 - Comércio a retalho', 5, '0101', 'Repartição Fiscal de Luanda', 40909, NULL),
  (2, 'Loja e Armazém de Viana', 'Estrada de Catete, km 12', 'Viana', NULL, '222 290 110', NULL,
    'Luanda', 'Viana', 'Viana', 'INSS - Luanda', '1002345', '52120 - Comércio a retalho', 4, '0105',
    'Repartição Fiscal de Viana', 40909, NULL);

-- Regime de segurança social: 3% do trabalhador, 8% da entidade empregadora
INSERT INTO regi (CODI, DESC, FUNC, EMPR, DPOCG, CPOCG, DPOCP, CPOCP, CREG) VALUES
  (1, 'Regime Geral', 3, 8, NULL, NULL, NULL, NULL, 'TCO');

-- Centro de segurança social
INSERT INTO crss (CODI, DESC, DPOCG, CPOCG, DPOCP, CPOCP) VALUES
  (1, 'INSS - Luanda', NULL, NULL, NULL, NULL);

-- Centros de custo
INSERT INTO cust (CODI, DESC, CPOC) VALUES
  (1, 'Geral',               NULL),
  (2, 'Comercial',           NULL),
  (3, 'Armazém e Logística', NULL);

-- Contratos (1: sem termo)
INSERT INTO cont (CODI, DESC, TEXT, LOCK) VALUES
  (1, 'Tempo Indeterminado', 'Contrato de trabalho por tempo indeterminado.', 1),
  (2, 'Tempo Determinado',   'Contrato de trabalho por tempo determinado.',   0);

-- Seguros (1: sem seguro, protegido)
INSERT INTO segu (CODI, DESC, SEGU, APOL, LOCK) VALUES
  (1, 'Sem Seguro',         NULL,                       NULL,              1),
  (2, 'Acidentes Trabalho', 'ENSA - Seguros de Angola', 'AT-0012345/2012', 1),
  (3, 'Seguro de Saúde',    'ENSA - Seguros de Angola', 'SD-0004567/2012', 1);

-- Categorias
INSERT INTO cate (CODI, DESC, GERE, CodigoQP) VALUES
  (1, 'Geral',                'N', '00000'),
  (2, 'Direcção',             'S', '00002'),
  (3, 'Quadro Superior',      'N', '00003'),
  (4, 'Técnico Médio',        'N', '00004'),
  (5, 'Administrativo',       'N', '00005'),
  (6, 'Operário Qualificado', 'N', '00006'),
  (7, 'Auxiliar',             'N', '00007');

-- Meios de pagamento (acima de 2: por conta bancária)
INSERT INTO paga (CODI, DESC, CONT, LOCK) VALUES
  (1, 'Numerário',        NULL,                        1),
  (2, 'Cheque',           NULL,                        1),
  (3, 'Transf. Bancária', 'AO06004000010541712341088', 0);

-- Funcionários de exemplo (valores em Kwanzas; 44 horas por semana)
INSERT INTO func (
    CODI, NOME, MORA, LOCA, Telemovel, CASA, TITU, DEFI, DEPE, NASC, CONI, CONF, ULTP, C_CRSS,
    C_SEGU, C_SIND, C_REGI, C_CATE, C_CUST, C_CONT, C_PAGA, C_HABI, C_ESTA, C_PROF, C_SITU, C_IRT,
    IRS, SIND, SEGU, VENC, VMED, SUBA, HORS, HORA, NFISCAL, NSEGSOC, BI, CONT, BANC, SEXO, SOCI,
    OBSS, ACTIVO) VALUES
  (1, 'António Manuel Francisco', 'Rua Comandante Gika, 112', 'Maianga', '923 411 208', 'S', 2,
    'N', 3, 24209, 38355, NULL, 40179, 1, 2, 1, 1, 2, 1, 1, 3, 7, 1, 1, 1, 1, 0, 0, 0, 600000,
    600000, 1500, 44, 3146.85, '1200346717', '100235231', '003496333', '004000010234567890105',
    'BAI', 'M', NULL, NULL, 'S'),
  (2, 'Maria da Conceição Neto', 'Rua Amílcar Cabral, 58', 'Ingombota', '912 557 340', 'S', 2, 'N',
    2, 27293, 38777, NULL, 40725, 1, 3, 1, 1, 3, 1, 1, 3, 7, 1, 3, 2, 1, 0, 0, 2, 350000, 350000,
    1500, 44, 1835.66, '1200347834', '100235962', '003536546', '000600200008123456727', 'BFA', 'F',
    NULL, NULL, 'S'),
  (3, 'João Baptista Kiala', 'Bairro Nelito Soares, casa 14', 'Rangel', '924 018 733', 'N', 1, 'N',
    0, 31086, 39979, NULL, NULL, 1, 2, 1, 1, 4, 1, 1, 3, 5, 1, 12, 2, 1, 0, 0, 0, 220000, 220000,
    1200, 44, 1153.85, '1200348951', '100236693', '003576759', '005100030045678901234', 'Banco BIC',
    'M', NULL, NULL, 'S'),
  (4, 'Ana Paula Domingos', 'Rua Ho Chi Minh, 230', 'Maianga', '923 640 115', 'S', 1, 'N', 2,
    29555, 39356, NULL, NULL, 1, 2, 1, 1, 5, 1, 1, 2, 4, 1, 5, 2, 1, 0, 0, 0, 120000, 120000, 1000,
    44, 629.37, '1200350068', '100237424', '003616972', NULL, NULL, 'F', NULL, NULL, 'S'),
  (5, 'Domingos Sebastião Lukamba', 'Bairro Hoji-ya-Henda, rua 7', 'Cazenga', '926 332 019', 'S',
    1, 'N', 4, 26455, 38839, NULL, NULL, 1, 2, 2, 1, 6, 1, 1, 1, 3, 1, 6, 2, 1, 0, 1, 0, 75000,
    75000, 800, 44, 393.36, '1200351185', '100238155', '003657185', NULL, NULL, 'M', 45871, NULL,
    'S'),
  (6, 'Teresa Nzinga Cassoma', 'Urbanização Nova Vida, pr. 40', 'Kilamba Kiaxi', '915 204 667',
    'N', 1, 'N', 1, 32219, 40210, NULL, NULL, 1, 2, 1, 1, 5, 2, 1, 2, 4, 2, 8, 2, 3, 0, 0, 0, 95000,
    95000, 1000, 44, 498.25, '1200352302', '100238886', '003697398', NULL, NULL, 'F', NULL, NULL,
    'S'),
  (7, 'Manuel Alberto Tchissola', 'Bairro Zango I, quadra 3', 'Viana', '923 877 402', 'S', 1, 'N',
    3, 28826, 39678, NULL, NULL, 1, 2, 3, 1, 6, 3, 1, 1, 3, 2, 7, 2, 3, 0, 1, 0, 65000, 65000, 800,
    44, 340.91, '1200353419', '100239617', '003737611', NULL, NULL, 'M', 10234, NULL, 'S'),
  (8, 'Isabel Fernandes Mateus', 'Rua da Liberdade, 17', 'Viana', '917 660 284', 'N', 1, 'N', 0,
    30522, 39454, NULL, NULL, 1, 2, 1, 1, 5, 2, 1, 3, 4, 2, 9, 2, 3, 0, 0, 0, 110000, 110000, 1000,
    44, 576.92, '1200354536', '100240348', '003777824', '004000070334455667703', 'BAI', 'F', NULL,
    NULL, 'S'),
  (9, 'Pedro Kalandula Chipenda', 'Bairro Palanca, rua 12, casa 9', 'Kilamba Kiaxi', '924 551 903',
    'S', 2, 'N', 2, 32887, 40910, 41274, NULL, 1, 2, 1, 1, 6, 3, 2, 1, 5, 2, 10, 2, 3, 0, 0, 0,
    85000, 85000, 800, 44, 445.8, '1200355653', '100241079', '003818037', NULL, NULL, 'M', NULL,
    'Contrato de 1 ano', 'S'),
  (10, 'Francisco Miguel Ngola', 'Bairro Cassequel, rua 3', 'Maianga', '923 118 570', 'N', 1, 'S',
    1, 25850, 39188, NULL, NULL, 1, 2, 1, 1, 7, 1, 1, 1, 2, 1, 11, 2, 1, 0, 0, 0, 45000, 45000, 600,
    44, 236.01, '1200356770', '100241810', '003858250', NULL, NULL, 'M', NULL, NULL, 'S'),
  (11, 'Luísa Helena Mbemba', 'Bairro Sambizanga, rua 21', 'Sambizanga', '925 402 811', 'S', 2,
    'N', 4, 27908, 40057, NULL, NULL, 1, 2, 1, 1, 7, 1, 1, 1, 2, 1, 13, 2, 1, 0, 0, 0, 40000, 40000,
    600, 44, 209.79, '1200357887', '100242541', '003898463', NULL, NULL, 'F', NULL, NULL, 'S'),
  (12, 'Carlos Eduardo Vunge', 'Rua Major Kanhangulo, 88', 'Ingombota', '923 009 476', 'S', 2, 'N',
    2, 25053, 38384, 40816, NULL, 1, 2, 1, 1, 2, 2, 1, 3, 7, 1, 2, 2, 1, 0, 0, 0, 450000, 450000,
    1500, 44, 2360.14, '1200359004', '100243272', '003938676', '000600200009988776621', 'BFA', 'M',
    NULL, 'Saiu em 30/09/2011', 'N');

-- Abonos automáticos: vencimento (1) e alimentação (3) de todos; outros abonos
-- de valor definido pelo utilizador (quantidade 0 quando a regra não é do utilizador)
INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES
  ( 1,  1,  0,      0),
  ( 1,  3,  0,      0),
  ( 1,  6,  0, 120000),
  ( 1,  8,  0, 100000),
  ( 2,  1,  0,      0),
  ( 2,  3,  0,      0),
  ( 2,  6,  0,  60000),
  ( 2,  8,  0,  50000),
  ( 3,  1,  0,      0),
  ( 3,  3,  0,      0),
  ( 3,  4,  0,  15000),
  ( 4,  1,  0,      0),
  ( 4,  3,  0,      0),
  ( 4,  4,  0,  15000),
  ( 5,  1,  0,      0),
  ( 5,  3,  0,      0),
  ( 5,  4,  0,  10000),
  ( 5,  7,  4,   1000),
  ( 6,  1,  0,      0),
  ( 6,  3,  0,      0),
  ( 6,  4,  0,  10000),
  ( 7,  1,  0,      0),
  ( 7,  3,  0,      0),
  ( 7,  4,  0,  10000),
  ( 8,  1,  0,      0),
  ( 8,  3,  0,      0),
  ( 8,  4,  0,  10000),
  ( 8,  9,  0,   5000),
  ( 9,  1,  0,      0),
  ( 9,  3,  0,      0),
  ( 9,  4,  0,  10000),
  (10,  1,  0,      0),
  (10,  3,  0,      0),
  (10,  4,  0,  10000),
  (10, 16, 40,      0),
  (11,  1,  0,      0),
  (11,  3,  0,      0),
  (11,  4,  0,  10000),
  (12,  1,  0,      0),
  (12,  3,  0,      0),
  (12,  6,  0,  90000),
  (12,  8,  0,  80000);

-- Férias marcadas
INSERT INTO feri (C_FUNC, DATI, DATF) VALUES
  (2, 41122, 41151),
  (5, 41246, 41274);
