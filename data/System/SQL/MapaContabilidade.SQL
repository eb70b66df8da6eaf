-- Accounting map: the movements of a period posted to their accounts, debit and credit.
-- Parameters: ParP_PROC_I, ParP_PROC_F  first and last processing date of the period;
--             ParP_ESTA, ParP_CUST      the employee's establishment and cost centre (0: all);
--             ParP_REGI_I, ParP_REGI_F  the range of the employee's social security regime;
--             ParP_RESU                 1: add the summary by account at the end.
-- The map copies first the common tables it reads: CS97 codes (abon), CS98 groups (grup),
-- CS99 unions (sind). Establishment, cost centre, regime and category are those of the
-- employee record now.
--
-- Every stored movement of the period whose total is not 0 is posted: allowances (kind A),
-- discounts and absences (kind B), employee deductions (kind C: INSS, IRT, stamp, union,
-- insurance, special tax) and employer charges (kind D). The engine's month-accumulation row
-- ("X") never reaches proc, so nothing is posted twice; the income type C_REND is not read.
-- A movement's total, as stored, goes to the debit of its debit account (DPOC…) and to the
-- credit of its credit account (CPOC…), so debits and credits balance; a discount reduces pay
-- through the accounts its code or group names (e.g. debit remunerations payable, credit the
-- salary cost), not through a sign. The
-- accounts are the managers' ones (…G) when the employee's category is a managers' one, else
-- the staff ones (…P), taken from the first of these that names one:
--   allowances and discounts        the code (abon), then its group (grup);
--   INSS of the employee (group 30) the employee's social security centre (crss), then group 30;
--   INSS of the employer (group 40) the employee's regime (regi), then group 40;
--   union dues (group 33)           debit: group 33; credit: the employee's union (sind), then
--                                   group 33;
--   other deductions and charges    their group.
-- A movement without an account on a side shows that side with the account blank.
--
-- Rows (RESUMO 0): by establishment, cost centre, account, group, code and social security
-- centre, with DEBITO and CREDITO. With the summary (RESUMO 1): one row per account over the
-- whole map, the other keys 0. RC_FUNC is 0: the rows add up several employees.

DROP TABLE if exists MEMORY CS91;

CREATE TABLE MEMORY.CS91 (
  RESUMO INTEGER, RC_ESTA INTEGER, RC_CUST INTEGER, RC_CRSS INTEGER, RC_GRUP INTEGER,
  RC_ABON INTEGER, RC_FUNC INTEGER, CONTA VARCHAR(8), DESCRICAO VARCHAR(25), DEBITO FLOAT,
  CREDITO FLOAT);

INSERT INTO MEMORY.CS91
WITH movimentos AS (
  SELECT f.C_ESTA, f.C_CUST, f.C_CRSS, p.C_GRUP, p.C_ABON,
         p.TOTA AS VALOR,
         CASE WHEN p.C_TIPO IN ('A', 'B') THEN COALESCE(ab."DESC", gr."DESC") ELSE gr."DESC" END
           AS DESCRICAO,
         CASE WHEN p.C_TIPO IN ('A', 'B') THEN
                COALESCE(NULLIF(TRIM(CASE WHEN g.GERENTE THEN ab.DPOCG ELSE ab.DPOCP END), ''),
                         NULLIF(TRIM(gr.DPOC), ''))
              WHEN p.C_GRUP = 30 THEN
                COALESCE(NULLIF(TRIM(CASE WHEN g.GERENTE THEN cr.DPOCG ELSE cr.DPOCP END), ''),
                         NULLIF(TRIM(gr.DPOC), ''))
              WHEN p.C_GRUP = 40 THEN
                COALESCE(NULLIF(TRIM(CASE WHEN g.GERENTE THEN re.DPOCG ELSE re.DPOCP END), ''),
                         NULLIF(TRIM(gr.DPOC), ''))
              ELSE NULLIF(TRIM(gr.DPOC), '') END AS DEBITO,
         CASE WHEN p.C_TIPO IN ('A', 'B') THEN
                COALESCE(NULLIF(TRIM(CASE WHEN g.GERENTE THEN ab.CPOCG ELSE ab.CPOCP END), ''),
                         NULLIF(TRIM(gr.CPOC), ''))
              WHEN p.C_GRUP = 30 THEN
                COALESCE(NULLIF(TRIM(CASE WHEN g.GERENTE THEN cr.CPOCG ELSE cr.CPOCP END), ''),
                         NULLIF(TRIM(gr.CPOC), ''))
              WHEN p.C_GRUP = 40 THEN
                COALESCE(NULLIF(TRIM(CASE WHEN g.GERENTE THEN re.CPOCG ELSE re.CPOCP END), ''),
                         NULLIF(TRIM(gr.CPOC), ''))
              WHEN p.C_GRUP = 33 THEN COALESCE(NULLIF(TRIM(si.CPOC), ''), NULLIF(TRIM(gr.CPOC), ''))
              ELSE NULLIF(TRIM(gr.CPOC), '') END AS CREDITO
    FROM proc p
    JOIN (SELECT CODI, C_ESTA, C_CUST, C_CRSS, C_REGI, C_CATE, C_SIND, MIN(rowid)
            FROM func GROUP BY CODI) f ON f.CODI = p.C_FUNC
    LEFT JOIN (SELECT CODI, UPPER(GERE) = 'S' AS GERENTE, MIN(rowid) FROM cate GROUP BY CODI) g
           ON g.CODI = f.C_CATE
    LEFT JOIN MEMORY.CS97 ab ON ab.CODI = p.C_ABON AND p.C_TIPO IN ('A', 'B')
    LEFT JOIN MEMORY.CS98 gr ON gr.CODI = p.C_GRUP
    LEFT JOIN MEMORY.CS99 si ON si.CODI = f.C_SIND
    LEFT JOIN (SELECT CODI, DPOCG, CPOCG, DPOCP, CPOCP, MIN(rowid) FROM crss GROUP BY CODI) cr
           ON cr.CODI = f.C_CRSS
    LEFT JOIN (SELECT CODI, DPOCG, CPOCG, DPOCP, CPOCP, MIN(rowid) FROM regi GROUP BY CODI) re
           ON re.CODI = f.C_REGI
   WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
     AND p.C_TIPO IN ('A', 'B', 'C', 'D')
     AND p.TOTA <> 0
     AND (:ParP_ESTA = 0 OR f.C_ESTA = :ParP_ESTA)
     AND (:ParP_CUST = 0 OR f.C_CUST = :ParP_CUST)
     AND f.C_REGI BETWEEN :ParP_REGI_I AND :ParP_REGI_F),
lancamentos AS (
  SELECT C_ESTA, C_CUST, C_CRSS, C_GRUP, C_ABON, DESCRICAO, COALESCE(DEBITO, '') AS CONTA,
         VALOR AS DEBITO, 0 AS CREDITO
    FROM movimentos
  UNION ALL
  SELECT C_ESTA, C_CUST, C_CRSS, C_GRUP, C_ABON, DESCRICAO, COALESCE(CREDITO, '') AS CONTA,
         0 AS DEBITO, VALOR AS CREDITO
    FROM movimentos)
SELECT 0, C_ESTA, C_CUST, C_CRSS, C_GRUP, C_ABON, 0, CONTA, DESCRICAO,
       ROUND(SUM(DEBITO), 2), ROUND(SUM(CREDITO), 2)
  FROM lancamentos
 GROUP BY C_ESTA, C_CUST, CONTA, C_GRUP, C_ABON, C_CRSS;

INSERT INTO MEMORY.CS91
SELECT 1, 0, 0, 0, 0, 0, 0, CONTA, NULL, ROUND(SUM(DEBITO), 2), ROUND(SUM(CREDITO), 2)
  FROM MEMORY.CS91
 WHERE RESUMO = 0 AND :ParP_RESU <> 0
 GROUP BY CONTA;

SELECT * FROM MEMORY.CS91
 ORDER BY RESUMO, RC_ESTA, RC_CUST, CONTA = '', CONTA, RC_GRUP, RC_ABON, RC_CRSS;
