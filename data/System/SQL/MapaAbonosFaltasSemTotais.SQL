-- Allowances and absences: every movement of the chosen codes in the period, by employee.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_PROC_I, ParP_PROC_F  first and last processing date;
--             ParP_ABON_I, ParP_ABON_F  first and last allowance code.
-- The lines are the allowances (kind A) and the discounts and absences (kind B) of those codes,
-- one per stored movement, whatever its income type (C_REND). Deductions (kind C) and employer
-- charges (kind D) carry the code 99 but are neither allowances nor absences, and are left out;
-- the engine's month-accumulation rows (kind X) are never stored.
--   RABONOS  the amount of an allowance;  RFALTAS  the amount of a discount or an absence.
-- Rows, by employee, date and code: RC_FUNC, RDATA, RC_ABON (both linked for the name and the
-- code's description), RC_TIPO, RQUAN, RVALO, RABONOS, RFALTAS.

SELECT C_FUNC AS RC_FUNC, DATA AS RDATA, C_ABON AS RC_ABON, C_TIPO AS RC_TIPO,
       QUAN AS RQUAN, VALO AS RVALO,
       CASE WHEN C_TIPO = 'A' THEN TOTA ELSE 0.0 END AS RABONOS,
       CASE WHEN C_TIPO = 'B' THEN TOTA ELSE 0.0 END AS RFALTAS
  FROM proc
 WHERE C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
   AND DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
   AND C_ABON BETWEEN :ParP_ABON_I AND :ParP_ABON_F
   AND C_TIPO IN ('A', 'B')
 ORDER BY C_FUNC, DATA, C_ABON, rowid;
