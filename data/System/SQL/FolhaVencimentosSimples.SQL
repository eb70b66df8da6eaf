-- Payroll sheet, short list: each employee's gross, discounts and net pay for the period, in
-- employee order, with room for the signature.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_ESTA, ParP_CUST      the establishment and the cost centre of the employee's
--                                       record (0: all of them);
--             ParP_PROC_I, ParP_PROC_F  first and last processing date.
-- Every movement stored for those employees between the two dates counts, whatever its income
-- type (C_REND):
--   Gross (RILIQUIDO)       = allowances (kind A);
--   Discounts (RDESCONTOS)  = discounts and absences (kind B) and every employee deduction
--                             (kind C: 30 INSS, 31 IRT, 32 stamp, 33 union, 34 insurance,
--                             35 special tax);
--   Net (RLIQUIDO)          = Gross - Discounts, the same as on the summary sheet.
-- Employer charges (kind D) never count; the engine's month-accumulation rows (kind X) are never
-- stored, so nothing counts twice.
-- Rows: RC_FUNC (linked for the name), RILIQUIDO, RDESCONTOS, RLIQUIDO.

SELECT RC_FUNC, RILIQUIDO, RDESCONTOS, ROUND(RILIQUIDO - RDESCONTOS, 2) AS RLIQUIDO
  FROM (SELECT p.C_FUNC AS RC_FUNC,
               ROUND(SUM(CASE WHEN p.C_TIPO = 'A' THEN p.TOTA ELSE 0 END), 2) AS RILIQUIDO,
               ROUND(SUM(CASE WHEN p.C_TIPO IN ('B', 'C') THEN p.TOTA ELSE 0 END), 2)
                 AS RDESCONTOS
          FROM proc p
          -- One record per employee number (the first, should two share it), so that no
          -- movement is counted twice.
          LEFT JOIN (SELECT CODI, MIN(rowid), C_ESTA, C_CUST FROM func GROUP BY CODI) f
            ON f.CODI = p.C_FUNC
         WHERE p.C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
           AND p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
           AND (:ParP_ESTA = 0 OR f.C_ESTA = :ParP_ESTA)
           AND (:ParP_CUST = 0 OR f.C_CUST = :ParP_CUST)
         GROUP BY p.C_FUNC)
 ORDER BY RC_FUNC;
