-- IRT liquidation: the income tax withheld from each employee in a period.
-- Parameters: ParP_PROC_I, ParP_PROC_F  first and last processing date of the period.
-- From every processing dated in the period:
--   ILIQUIDO  allowances (kind A) less discounts (kind B);
--   INSS      the employee's social security contribution (group 30, kind C);
--   SUJEITO   the income subject to IRT: the base of the IRT row (group 31, kind C; income
--             type C_REND 1), which already leaves out what an earlier processing of the same
--             month had taxed;
--   IRT       the tax withheld: the total of the IRT rows. It may be negative where a
--             processing gave back tax withheld earlier in the month.
-- The engine's month-accumulation row ("X") is never stored, so no amount is counted twice, and
-- the map's total IRT is the total of the period's group 31 rows. Every employee with an IRT
-- row in the period is listed, also when nothing was withheld; by employee number.

SELECT p.C_FUNC AS RC_FUNC,
       ROUND(SUM(CASE WHEN p.C_TIPO = 'A' THEN p.TOTA
                      WHEN p.C_TIPO = 'B' THEN -p.TOTA ELSE 0 END), 2) AS ILIQUIDO,
       ROUND(SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 30 THEN p.TOTA ELSE 0 END), 2) AS INSS,
       ROUND(SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 31 THEN p.VALO ELSE 0 END), 2)
         AS SUJEITO,
       ROUND(SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 31 THEN p.TOTA ELSE 0 END), 2) AS IRT
  FROM proc p
 WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
 GROUP BY p.C_FUNC
HAVING SUM(p.C_TIPO = 'C' AND p.C_GRUP = 31) > 0
 ORDER BY p.C_FUNC;
