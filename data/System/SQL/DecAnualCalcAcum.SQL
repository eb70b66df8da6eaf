-- Annual accumulations of one tax year, for the recalculation of the rend rows.
-- Parameters: ParAno               the tax year;
--             ParFUNC_I, ParFUNC_F first and last employee number.
--
-- Every processing dated in the year counts (1 January to 31 December of ParAno, by the
-- processing date, whatever month the movements refer to): the automatic monthly runs, the
-- special runs (holiday and Christmas subsidies) and the changes made in the manual editor.
-- The amounts are read from the deduction rows the payroll engine stores with each processing
-- (kind C, code 99), which already carry what each processing made subject and withheld:
--
-- - Income type 1, "A - Trabalho dependente", is the only type the payroll makes. The engine
--   marks its income-tax row (group 31) with the income mark C_REND 1; that row holds as its
--   base (VALO) the processing's income subject to IRT (the part above the exemption limits of
--   the allowances flagged IRT, holiday and Christmas subsidies by their totals, absences and
--   discounts subtracted) and as its total (TOTA) the IRT withheld.
--   RVSUJ = sum of VALO of the rows marked 1; RVRET = sum of TOTA of the rows marked 1.
-- - Descontos (compulsory deductions) = the employee's INSS contributions: sum of TOTA of the
--   rows the engine marks with C_REND 13 (group 30). They are reported beside the type 1
--   income, not as a row of type 13, so that they are not declared twice.
-- - Sindicato (union dues) = sum of TOTA of the kind C rows of group 33.
-- - TaxaRet2011 (special tax on the Christmas subsidy) = sum of TOTA of the kind C rows of
--   group 35.
-- Employer charges (kind D) and the other deductions (stamp duty 32, insurance 34) never count.
-- Every amount is rounded to cents. One row per employee of the range who has a processing
-- with an income-tax row in the year.
--
-- CS99: RC_FUNC, RC_REND (1), RVSUJ, RVRET, Descontos, Sindicato, TaxaRet2011.

DROP TABLE if exists MEMORY CS99;

SELECT C_FUNC AS RC_FUNC,
       1 AS RC_REND,
       ROUND(SUM(CASE WHEN C_REND = 1 THEN VALO ELSE 0 END), 2) AS RVSUJ,
       ROUND(SUM(CASE WHEN C_REND = 1 THEN TOTA ELSE 0 END), 2) AS RVRET,
       ROUND(SUM(CASE WHEN C_REND = 13 THEN TOTA ELSE 0 END), 2) AS Descontos,
       ROUND(SUM(CASE WHEN C_GRUP = 33 THEN TOTA ELSE 0 END), 2) AS Sindicato,
       ROUND(SUM(CASE WHEN C_GRUP = 35 THEN TOTA ELSE 0 END), 2) AS TaxaRet2011
  INTO MEMORY CS99
  FROM proc
 WHERE DATA BETWEEN julianday(printf('%04d-01-01', :ParAno)) - 2415018.5
                AND julianday(printf('%04d-12-31', :ParAno)) - 2415018.5
   AND C_FUNC BETWEEN :ParFUNC_I AND :ParFUNC_F
   AND C_TIPO = 'C'
 GROUP BY C_FUNC
HAVING SUM(C_REND = 1) > 0
 ORDER BY C_FUNC;
