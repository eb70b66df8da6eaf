-- Special 2011 tax on the Christmas subsidy: the tax withheld from each employee in a period.
-- Parameters: ParP_PROC_I, ParP_PROC_F  first and last processing date of the period.
-- From every processing dated in the period:
--   SUBSIDIO  the Christmas subsidy: group 5, allowances (kind A) less discounts (kind B);
--   TAXA      the special tax withheld: the special-tax rows (group 35, kind C, allowance
--             code 99).
-- The engine's month-accumulation row ("X") is never stored, so no amount is counted twice, and
-- the map's total is the total of the period's group 35 rows. An employee is listed when the
-- period holds a Christmas subsidy or a special tax for them; by employee number.

SELECT p.C_FUNC AS RC_FUNC,
       ROUND(SUM(CASE WHEN p.C_GRUP = 5 AND p.C_TIPO = 'A' THEN p.TOTA
                      WHEN p.C_GRUP = 5 AND p.C_TIPO = 'B' THEN -p.TOTA ELSE 0 END), 2)
         AS SUBSIDIO,
       ROUND(SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 35 THEN p.TOTA ELSE 0 END), 2) AS TAXA
  FROM proc p
 WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
 GROUP BY p.C_FUNC
HAVING SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 35 THEN p.TOTA ELSE 0 END) <> 0
    OR SUM(CASE WHEN p.C_GRUP = 5 AND p.C_TIPO IN ('A', 'B') THEN p.TOTA ELSE 0 END) <> 0
 ORDER BY p.C_FUNC;
