-- Base de dados de uma firma nova: tabelas de referência mínimas.

-- Versão do esquema
INSERT INTO CONTROL (Version, Build) VALUES ('3.3.00', 20120812);

-- Estabelecimentos (1: sede)
INSERT INTO esta (CODI, NOME, NPES) VALUES
  (1, 'SEDE', 0);

-- Regime de segurança social: 3% do trabalhador, 8% da entidade empregadora
INSERT INTO regi (CODI, DESC, FUNC, EMPR, DPOCG, CPOCG, DPOCP, CPOCP, CREG) VALUES
  (1, 'Regime Geral', 3, 8, NULL, NULL, NULL, NULL, 'TCO');

-- Centro de segurança social
INSERT INTO crss (CODI, DESC, DPOCG, CPOCG, DPOCP, CPOCP) VALUES
  (1, 'INSS - Luanda', NULL, NULL, NULL, NULL);

-- Centros de custo
INSERT INTO cust (CODI, DESC, CPOC) VALUES
  (1, 'Geral', NULL);

-- Contratos (1: sem termo)
INSERT INTO cont (CODI, DESC, TEXT, LOCK) VALUES
  (1, 'Tempo Indeterminado', 'Contrato de trabalho por tempo indeterminado.', 1),
  (2, 'Tempo Determinado',   'Contrato de trabalho por tempo determinado.',   0);

-- Seguros (1: sem seguro, protegido)
INSERT INTO segu (CODI, DESC, SEGU, APOL, LOCK) VALUES
  (1, 'Sem Seguro', NULL, NULL, 1);

-- Categorias
INSERT INTO cate (CODI, DESC, GERE, CodigoQP) VALUES
  (1, 'Geral', 'N', '00000');

-- Meios de pagamento (acima de 2: por conta bancária)
INSERT INTO paga (CODI, DESC, CONT, LOCK) VALUES
  (1, 'Numerário',        NULL, 1),
  (2, 'Cheque',           NULL, 1),
  (3, 'Transf. Bancária', NULL, 0);
