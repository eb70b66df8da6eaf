-- Payroll sheet, summary: one line per employee with a processing in the period.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_ESTA, ParP_CUST      the establishment and the cost centre of the employee's
--                                       record (0: all of them);
--             ParP_PROC_I, ParP_PROC_F  first and last processing date.
-- Every movement stored for those employees between the two dates counts, whatever its income
-- type (C_REND only sorts the lines for the annual declaration):
--   Gross (RILIQUIDO)     = allowances (kind A);
--   INSS (RINSS)          = employee deductions of group 30;
--   IRT (RIRT)            = employee deductions of group 31;
--   Other (ROUTROS)       = discounts and absences (kind B) and the other employee deductions
--                           (kind C: 32 stamp, 33 union, 34 insurance, 35 special tax);
--   Net (RLIQUIDO)        = Gross - INSS - IRT - Other.
-- Stored amounts are positive, so discounts are subtracted here. Employer charges (kind D) are
-- not the employee's pay and never count; the engine's month-accumulation rows (kind X) are
-- never stored, so nothing counts twice. The sheet's totals are the sums of these lines.
-- Rows, by establishment, cost centre and employee: C_ESTA, C_CUST (linked for their names),
-- RC_FUNC, RNOME, RILIQUIDO, RINSS, RIRT, ROUTROS, RLIQUIDO.

SELECT C_ESTA, C_CUST, RC_FUNC, RNOME, RILIQUIDO, RINSS, RIRT, ROUTROS,
       ROUND(RILIQUIDO - RINSS - RIRT - ROUTROS, 2) AS RLIQUIDO
  FROM (SELECT f.C_ESTA, f.C_CUST, p.C_FUNC AS RC_FUNC, f.NOME AS RNOME,
               ROUND(SUM(CASE WHEN p.C_TIPO = 'A' THEN p.TOTA ELSE 0 END), 2) AS RILIQUIDO,
               ROUND(SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 30 THEN p.TOTA ELSE 0 END), 2)
                 AS RINSS,
               ROUND(SUM(CASE WHEN p.C_TIPO = 'C' AND p.C_GRUP = 31 THEN p.TOTA ELSE 0 END), 2)
                 AS RIRT,
               ROUND(SUM(CASE WHEN p.C_TIPO = 'B' OR (p.C_TIPO = 'C' AND p.C_GRUP NOT IN (30, 31))
                              THEN p.TOTA ELSE 0 END), 2) AS ROUTROS
          FROM proc p
          -- One record per employee number (the first, should two share it), so that no
          -- movement is counted twice.
          LEFT JOIN (SELECT CODI, MIN(rowid), C_ESTA, C_CUST, NOME FROM func GROUP BY CODI) f
            ON f.CODI = p.C_FUNC
         WHERE p.C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
           AND p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
           AND (:ParP_ESTA = 0 OR f.C_ESTA = :ParP_ESTA)
           AND (:ParP_CUST = 0 OR f.C_CUST = :ParP_CUST)
         GROUP BY p.C_FUNC)
 ORDER BY C_ESTA, C_CUST, RC_FUNC;
