-- Collective annual income declaration: the file DARC_<firm>_<year>.asc and its paper map.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F first and last employee number;
--             ParP_ANO                 the tax year.
--
-- Every rend row of the year for the employees of the range, as kept on the annual
-- declaration page (recalculated from the processings and corrected by hand), rows with
-- change code 3 ("Supressão") included: the file writes them all, and leaves them out only of
-- its summary totals. A row with no change code counts as code 0.
-- TipoRend is the income type's letter code (1 A, 2 B, 3 C, 4 E, 5 F, 6 G, 7 H, 8 R, 9 S,
-- 10 B1, 11 E1, 12 F1); types 13 and 14 have none and are written blank.
-- The paper map also reads DescRend (the type's text) and, for its summary, the amounts that
-- count in the totals: TotalA … TotalR (VRET of a row of that type), Total2011 (TaxaRet2011 of
-- a type 1 row), TotalLiber and TotalCompensa, all 0 on rows with change code 3.
--
-- CS99 (index KEY_1: C_FUNC, C_REND): C_FUNC, ANO, C_REND, TipoRend, DescRend, ALTE, VSUJ,
-- VRET, Descontos, Sindicato, TaxaRet2011, TaxasLiber, CompensaIRS and the totals above.

DROP TABLE if exists MEMORY CS99;

CREATE TABLE MEMORY.CS99 (
  C_FUNC INTEGER, ANO INTEGER, C_REND INTEGER, TipoRend TEXT, DescRend TEXT, ALTE INTEGER,
  VSUJ REAL, VRET REAL, Descontos REAL, Sindicato REAL, TaxaRet2011 REAL, TaxasLiber REAL,
  CompensaIRS REAL, TotalA REAL, TotalB REAL, TotalC REAL, TotalE REAL, TotalF REAL,
  TotalG REAL, TotalH REAL, TotalR REAL, Total2011 REAL, TotalLiber REAL, TotalCompensa REAL);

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
       COALESCE(TaxaRet2011, 0), COALESCE(TaxasLiber, 0), COALESCE(CompensaIRS, 0),
       CASE WHEN C_REND = 1 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 2 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 3 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 4 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 5 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 6 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 7 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 8 AND conta THEN COALESCE(VRET, 0) ELSE 0 END,
       CASE WHEN C_REND = 1 AND conta THEN COALESCE(TaxaRet2011, 0) ELSE 0 END,
       CASE WHEN conta THEN COALESCE(TaxasLiber, 0) ELSE 0 END,
       CASE WHEN conta THEN COALESCE(CompensaIRS, 0) ELSE 0 END
  FROM (SELECT rend.*, rowid AS ordem, COALESCE(ALTE, 0) <> 3 AS conta FROM rend)
 WHERE ANO = :ParP_ANO
   AND C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
 ORDER BY C_FUNC, C_REND, ordem;

CREATE INDEX MEMORY.CS99_KEY_1 ON CS99 (C_FUNC, C_REND);
