-- Monthly remuneration declaration for social security (the file "DRI_…" and its listing).
-- Parameters: ParP_PROC_I, ParP_PROC_F  the first and last processing dates taken;
--             Par_RAZSOC               the firm's name as the declaration writes it.
-- Before it runs, the allowance and absence codes are copied into MEMORY.CS98.
--
-- What is declared:
-- - Every processing dated from ParP_PROC_I to ParP_PROC_F counts: automatic runs, special runs
--   (holiday or Christmas subsidy) and manual changes.
-- - Of each processing only the allowances (kind A) and the discounts and absences (kind B)
--   whose code has the box "INSS" ticked (SEGS) count, with the part of the line subject to
--   deductions (VSUJ): allowances add, discounts and absences subtract. A worker's declared
--   amounts therefore add up to the base on which the INSS contributions were computed.
--   Deductions and employer charges (kinds C and D, code 99) are never declared as lines.
-- - Nature of each line (RNATREM): the letter of the code's "Natureza" (C_NATU) as the code
--   table shows it: 1 P remuneração base, 2 C comissões, 3 D compensação por cessação,
--   4 N subsídio de Natal, 5 F subsídio de férias, 6 X subsídios não mensais, 7 A ajudas de
--   custo, 8 B prémios mensais, 9 "2" férias não gozadas, 10 M subsídios mensais, 11 O prémios
--   não mensais, 12 "6" diferenças de vencimento, 13 H honorários, 14 R refeição,
--   15 S trabalho suplementar, 16 T trabalho nocturno, 18 I contrato intermitente. A code
--   without a nature is declared as P. The column holds the letter and a blank (2 characters).
-- - One line per worker, reference month and nature; lines whose amount and days are both zero
--   are left out. Reference month (R_MREFREM, yyyymm): the movement's reference month when the
--   manual editor set one, otherwise the month of the processing date.
-- - Days worked (RDIASTRB), on the lines of nature P only: the salary days of the allowances
--   counted in salary days (quantity rule "Dias de Vencimento") less the days of the absences
--   of group 20 valued by the salary day (days missed, unpaid leave, suspension). Other natures
--   declare 0 days.
-- - Amounts and days are written without sign, rounded to cents and tenths of a day; the sign
--   goes in its own column: "+" for zero or more, "-" below zero (RSINREM, RSINDIA).
-- - Worker: social security number (RNUMBEN, "Nº Beneficiário"), name, birth date as yyyymmdd
--   (R_DATNASC; blanks when not known).
--
-- Groups of the declaration (CS94, index KEY_1), in this order:
-- - R_NUMCONT2: the worker's establishment (its code, written as 4 digits);
-- - RC_CRSS: the worker's social security centre ("INSS de :" on the employee record);
-- - RC_REGI: the worker's regime.
-- - R_NUMCONT1: the establishment's "Contribuinte da Segurança Social" (the head office's when
--   the establishment has none), with zeros on the left to 11 characters. A longer number is
--   kept whole, and written whole.
-- - RRAZSOC: Par_RAZSOC; R_DATREM: the year and month of ParP_PROC_F (yyyymm).
-- - RTOTREM and RSINREM: the sum of the group's lines with their signs: always exactly what
--   the group's R2 lines add up to.
-- - RTOTCON and RSINCON: the contributions actually computed in the period for the group's
--   workers: the worker's INSS (group 30) plus the employer's (group 40).
-- - RTAXA: the regime's rates added, worker's and employer's ("Funcionário" + "Empresa").
-- Workers are taken with their present establishment, centre and regime.

DROP TABLE if exists MEMORY CS92;
DROP TABLE if exists MEMORY CS94;

CREATE TABLE MEMORY.CS92 (
  RC_CRSS INTEGER, RC_REGI INTEGER, R_NUMCONT2 INTEGER, RNUMBEN VARCHAR(11),
  RNOMBEN VARCHAR(60), R_DATNASC VARCHAR(8), R_MREFREM VARCHAR(6), RDIASTRB FLOAT,
  RSINDIA VARCHAR(1), RNATREM VARCHAR(2), RVALREM FLOAT, RSINREM VARCHAR(1));

INSERT INTO MEMORY.CS92
WITH codigos AS (
  SELECT CODI, C_GRUP, Q_FORM, V_FORM,
         CASE C_NATU WHEN 1 THEN 'P' WHEN 2 THEN 'C' WHEN 3 THEN 'D' WHEN 4 THEN 'N'
                     WHEN 5 THEN 'F' WHEN 6 THEN 'X' WHEN 7 THEN 'A' WHEN 8 THEN 'B'
                     WHEN 9 THEN '2' WHEN 10 THEN 'M' WHEN 11 THEN 'O' WHEN 12 THEN '6'
                     WHEN 13 THEN 'H' WHEN 14 THEN 'R' WHEN 15 THEN 'S' WHEN 16 THEN 'T'
                     WHEN 18 THEN 'I' ELSE 'P' END AS NATUREZA,
         MIN(rowid)
    FROM MEMORY.CS98
   WHERE SEGS
   GROUP BY CODI),
funcionarios AS (
  SELECT CODI, NOME, NSEGSOC, NASC, C_CRSS, C_REGI, C_ESTA, MIN(rowid)
    FROM func GROUP BY CODI),
movimentos AS (
  SELECT f.C_ESTA, f.C_CRSS, f.C_REGI, p.C_FUNC, f.NOME, f.NSEGSOC, f.NASC,
         strftime('%Y%m', CASE WHEN COALESCE(p.MREF, 0) > 100 THEN p.MREF ELSE p.DATA END
                          + 2415018.5) AS MREF,
         c.NATUREZA,
         CASE WHEN p.C_TIPO = 'A' THEN COALESCE(p.VSUJ, 0) ELSE -COALESCE(p.VSUJ, 0) END AS VALOR,
         CASE WHEN c.NATUREZA <> 'P' THEN 0
              WHEN p.C_TIPO = 'A' AND c.Q_FORM = 3 THEN COALESCE(p.QUAN, 0)
              WHEN p.C_TIPO = 'B' AND c.C_GRUP = 20 AND c.V_FORM = 2 THEN -COALESCE(p.QUAN, 0)
              ELSE 0 END AS DIAS
    FROM proc p
    JOIN codigos c ON c.CODI = p.C_ABON
    JOIN funcionarios f ON f.CODI = p.C_FUNC
   WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
     AND p.C_TIPO IN ('A', 'B')),
linhas AS (
  SELECT C_ESTA, C_CRSS, C_REGI, C_FUNC, MIN(NOME) AS NOME, MIN(NSEGSOC) AS NSEGSOC,
         MIN(NASC) AS NASC, MREF, NATUREZA, ROUND(SUM(DIAS), 1) AS DIAS,
         ROUND(SUM(VALOR), 2) AS VALOR
    FROM movimentos
   GROUP BY C_ESTA, C_CRSS, C_REGI, C_FUNC, MREF, NATUREZA)
SELECT C_CRSS, C_REGI, C_ESTA, TRIM(COALESCE(NSEGSOC, '')), TRIM(COALESCE(NOME, '')),
       CASE WHEN COALESCE(NASC, 0) > 100 THEN strftime('%Y%m%d', NASC + 2415018.5) ELSE '' END,
       MREF, ABS(DIAS), CASE WHEN DIAS < 0 THEN '-' ELSE '+' END, NATUREZA || ' ', ABS(VALOR),
       CASE WHEN VALOR < 0 THEN '-' ELSE '+' END
  FROM linhas
 WHERE VALOR <> 0 OR DIAS <> 0
 ORDER BY C_ESTA, C_CRSS, C_REGI, C_FUNC, MREF, NATUREZA;

CREATE TABLE MEMORY.CS94 (
  R_NUMCONT1 VARCHAR(13), R_NUMCONT2 INTEGER, RRAZSOC VARCHAR(66), R_DATREM VARCHAR(6),
  RC_CRSS INTEGER, RC_REGI INTEGER, RTOTREM FLOAT, RSINREM VARCHAR(1), RTOTCON FLOAT,
  RSINCON VARCHAR(1), RTAXA FLOAT);

INSERT INTO MEMORY.CS94
WITH grupos AS (
  SELECT R_NUMCONT2, RC_CRSS, RC_REGI,
         ROUND(SUM(CASE WHEN RSINREM = '-' THEN -RVALREM ELSE RVALREM END), 2) AS TOTAL
    FROM MEMORY.CS92
   GROUP BY R_NUMCONT2, RC_CRSS, RC_REGI),
funcionarios AS (
  SELECT CODI, C_CRSS, C_REGI, C_ESTA, MIN(rowid) FROM func GROUP BY CODI),
contribuicoes AS (
  SELECT f.C_ESTA, f.C_CRSS, f.C_REGI, ROUND(SUM(COALESCE(p.TOTA, 0)), 2) AS TOTAL
    FROM proc p
    JOIN funcionarios f ON f.CODI = p.C_FUNC
   WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
     AND ((p.C_GRUP = 30 AND p.C_TIPO = 'C') OR (p.C_GRUP = 40 AND p.C_TIPO = 'D'))
   GROUP BY f.C_ESTA, f.C_CRSS, f.C_REGI),
estabelecimentos AS (
  SELECT CODI, TRIM(COALESCE(NCONTRIB, '')) AS NUMERO, MIN(rowid) FROM esta GROUP BY CODI),
regimes AS (
  SELECT CODI, COALESCE(FUNC, 0) + COALESCE(EMPR, 0) AS TAXA, MIN(rowid) FROM regi GROUP BY CODI),
numeros AS (
  SELECT g.R_NUMCONT2,
         COALESCE(NULLIF(e.NUMERO, ''), (SELECT NUMERO FROM estabelecimentos WHERE CODI = 1), '')
           AS NUMERO
    FROM (SELECT DISTINCT R_NUMCONT2 FROM grupos) g
    LEFT JOIN estabelecimentos e ON e.CODI = g.R_NUMCONT2)
SELECT CASE WHEN LENGTH(n.NUMERO) >= 11 THEN n.NUMERO
            ELSE SUBSTR('00000000000' || n.NUMERO, -11) END,
       g.R_NUMCONT2, :Par_RAZSOC, strftime('%Y%m', :ParP_PROC_F + 2415018.5), g.RC_CRSS,
       g.RC_REGI, ABS(g.TOTAL), CASE WHEN g.TOTAL < 0 THEN '-' ELSE '+' END,
       ABS(COALESCE(c.TOTAL, 0)), CASE WHEN COALESCE(c.TOTAL, 0) < 0 THEN '-' ELSE '+' END,
       COALESCE(r.TAXA, 0)
  FROM grupos g
  JOIN numeros n ON n.R_NUMCONT2 = g.R_NUMCONT2
  LEFT JOIN contribuicoes c
         ON c.C_ESTA = g.R_NUMCONT2 AND c.C_CRSS = g.RC_CRSS AND c.C_REGI = g.RC_REGI
  LEFT JOIN regimes r ON r.CODI = g.RC_REGI
 ORDER BY g.R_NUMCONT2, g.RC_CRSS, g.RC_REGI;

CREATE INDEX MEMORY.CS94_KEY_1 ON CS94 (R_NUMCONT2, RC_CRSS, RC_REGI);
