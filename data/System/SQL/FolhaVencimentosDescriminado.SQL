-- Payroll sheet, detailed: each employee's movements in the period, one line each.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_ESTA, ParP_CUST      the establishment and the cost centre of the employee's
--                                       record (0: all of them);
--             ParP_PROC_I, ParP_PROC_F  first and last processing date.
-- The lines are the allowances (kind A) and the discounts and absences (kind B) as stored,
-- whatever their income type (C_REND), and the employee deductions (kind C: 30 INSS, 31 IRT,
-- 32 stamp, 33 union, 34 insurance, 35 special tax) that took something. Employer charges
-- (kind D) are not the employee's pay and are left out; the engine's month-accumulation rows
-- (kind X) are never stored, so nothing counts twice.
--   RABONOS    the amount of an allowance;
--   RDESCONTOS the amount of a discount, an absence or a deduction;
--   RLIQUIDO   the line's effect on the net pay: + allowance, - the others. Its sum over an
--              employee's lines is the net pay, the same as on the summary sheet.
-- Quantity and unit value are shown for allowances and discounts; on a deduction line the
-- engine keeps its rate and base there, which the sheet leaves out (RQUAN, RVALO 0).
-- Rows, by establishment, employee, date, kind, group and code: RC_ESTA, RC_CUST, RC_FUNC,
-- RDATA, RC_TIPO, RC_GRUP, RC_ABON, RQUAN, RVALO, RABONOS, RDESCONTOS, RLIQUIDO. The code's
-- description is the linked code's (abon), or the group's for the deductions (code 99).

SELECT f.C_ESTA AS RC_ESTA, f.C_CUST AS RC_CUST, p.C_FUNC AS RC_FUNC, p.DATA AS RDATA,
       p.C_TIPO AS RC_TIPO, p.C_GRUP AS RC_GRUP, p.C_ABON AS RC_ABON,
       CASE WHEN p.C_TIPO = 'C' THEN 0.0 ELSE p.QUAN END AS RQUAN,
       CASE WHEN p.C_TIPO = 'C' THEN 0.0 ELSE p.VALO END AS RVALO,
       CASE WHEN p.C_TIPO = 'A' THEN p.TOTA ELSE 0.0 END AS RABONOS,
       CASE WHEN p.C_TIPO = 'A' THEN 0.0 ELSE p.TOTA END AS RDESCONTOS,
       CASE WHEN p.C_TIPO = 'A' THEN p.TOTA ELSE -p.TOTA END AS RLIQUIDO
  FROM proc p
  -- One record per employee number (the first, should two share it), so that no movement is
  -- listed twice.
  LEFT JOIN (SELECT CODI, MIN(rowid), C_ESTA, C_CUST FROM func GROUP BY CODI) f
    ON f.CODI = p.C_FUNC
 WHERE p.C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
   AND p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
   AND (:ParP_ESTA = 0 OR f.C_ESTA = :ParP_ESTA)
   AND (:ParP_CUST = 0 OR f.C_CUST = :ParP_CUST)
   AND (p.C_TIPO IN ('A', 'B') OR (p.C_TIPO = 'C' AND p.TOTA <> 0))
 ORDER BY f.C_ESTA, p.C_FUNC, p.DATA, p.C_TIPO, p.C_GRUP, p.C_ABON, p.rowid;
