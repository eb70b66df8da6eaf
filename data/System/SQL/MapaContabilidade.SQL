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
-- Who names a movement's own accounts, before its group: the code, the social security centre,
-- the regime or the union (a union names only a credit account). A code entered twice in a
-- firm table counts by its first entry.
WITH titulares AS (
  SELECT 'abon' AS FONTE, CODI, DPOCG, CPOCG, DPOCP, CPOCP FROM MEMORY.CS97
  UNION ALL
  SELECT 'crss', CODI, DPOCG, CPOCG, DPOCP, CPOCP
    FROM (SELECT CODI, DPOCG, CPOCG, DPOCP, CPOCP, MIN(rowid) FROM crss GROUP BY CODI)
  UNION ALL
  SELECT 'regi', CODI, DPOCG, CPOCG, DPOCP, CPOCP
    FROM (SELECT CODI, DPOCG, CPOCG, DPOCP, CPOCP, MIN(rowid) FROM regi GROUP BY CODI)
  UNION ALL
  SELECT 'sind', CODI, NULL, CPOC, NULL, CPOC FROM MEMORY.CS99),
movimentos AS (
  SELECT f.C_ESTA, f.C_CUST, f.C_CRSS, f.GERENTE, p.C_GRUP, p.C_ABON, p.TOTA,
         CASE WHEN p.C_TIPO IN ('A', 'B') THEN 'abon'
              WHEN p.C_GRUP = 30 THEN 'crss'
              WHEN p.C_GRUP = 40 THEN 'regi'
              WHEN p.C_GRUP = 33 THEN 'sind' END AS FONTE,
         CASE WHEN p.C_TIPO IN ('A', 'B') THEN p.C_ABON
              WHEN p.C_GRUP = 30 THEN f.C_CRSS
              WHEN p.C_GRUP = 40 THEN f.C_REGI
              WHEN p.C_GRUP = 33 THEN f.C_SIND END AS TITULAR
    FROM proc p
    JOIN (SELECT fu.CODI, fu.C_ESTA, fu.C_CUST, fu.C_CRSS, fu.C_REGI, fu.C_SIND,
                 UPPER(ca.GERE) = 'S' AS GERENTE, MIN(fu.rowid)
            FROM func fu
            LEFT JOIN (SELECT CODI, GERE, MIN(rowid) FROM cate GROUP BY CODI) ca
                   ON ca.CODI = fu.C_CATE
           GROUP BY fu.CODI) f ON f.CODI = p.C_FUNC
   WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
     AND p.C_TIPO IN ('A', 'B', 'C', 'D')
     AND p.TOTA <> 0
     AND (:ParP_ESTA = 0 OR f.C_ESTA = :ParP_ESTA)
     AND (:ParP_CUST = 0 OR f.C_CUST = :ParP_CUST)
     AND f.C_REGI BETWEEN :ParP_REGI_I AND :ParP_REGI_F),
contas AS (
  SELECT m.C_ESTA, m.C_CUST, m.C_CRSS, m.C_GRUP, m.C_ABON, m.TOTA AS VALOR,
         COALESCE(ab."DESC", gr."DESC") AS DESCRICAO,
         COALESCE(NULLIF(TRIM(CASE WHEN m.GERENTE THEN t.DPOCG ELSE t.DPOCP END), ''),
                  NULLIF(TRIM(gr.DPOC), ''), '') AS DEBITO,
         COALESCE(NULLIF(TRIM(CASE WHEN m.GERENTE THEN t.CPOCG ELSE t.CPOCP END), ''),
                  NULLIF(TRIM(gr.CPOC), ''), '') AS CREDITO
    FROM movimentos m
    LEFT JOIN titulares t ON t.FONTE = m.FONTE AND t.CODI = m.TITULAR
    LEFT JOIN MEMORY.CS97 ab ON m.FONTE = 'abon' AND ab.CODI = m.C_ABON
    LEFT JOIN MEMORY.CS98 gr ON gr.CODI = m.C_GRUP),
lancamentos AS (
  SELECT C_ESTA, C_CUST, C_CRSS, C_GRUP, C_ABON, DESCRICAO, DEBITO AS CONTA, VALOR AS DEBITO,
         0 AS CREDITO
    FROM contas
  UNION ALL
  SELECT C_ESTA, C_CUST, C_CRSS, C_GRUP, C_ABON, DESCRICAO, CREDITO AS CONTA, 0 AS DEBITO,
         VALOR AS CREDITO
    FROM contas)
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
