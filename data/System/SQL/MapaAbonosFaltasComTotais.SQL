-- Allowances and absences with totals: for each of the chosen codes, what each employee had
-- of it in the period, with the code's totals.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_PROC_I, ParP_PROC_F  first and last processing date;
--             ParP_ABON_I, ParP_ABON_F  first and last allowance code.
-- The movements are the allowances (kind A) and the discounts and absences (kind B) of those
-- codes, whatever their income type (C_REND); an employee's movements of one code in the
-- period make one line. Deductions (kind C) and employer charges (kind D) carry the code 99
-- but are neither allowances nor absences, and are left out; the engine's month-accumulation
-- rows (kind X) are never stored, so nothing counts twice.
--   RQUAN    the days, hours or units;
--   RABONOS  the amount of an allowance;  RFALTAS  the amount of a discount or an absence.
-- The map adds them up per code and for all codes.
-- Rows, by code and employee: RC_ABON, RC_FUNC (both linked for the code's description and
-- the name), RC_TIPO, RQUAN, RABONOS, RFALTAS.

SELECT C_ABON AS RC_ABON, C_FUNC AS RC_FUNC, C_TIPO AS RC_TIPO,
       ROUND(SUM(QUAN), 2) AS RQUAN,
       ROUND(SUM(CASE WHEN C_TIPO = 'A' THEN TOTA ELSE 0 END), 2) AS RABONOS,
       ROUND(SUM(CASE WHEN C_TIPO = 'B' THEN TOTA ELSE 0 END), 2) AS RFALTAS
  FROM proc
 WHERE C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
   AND DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
   AND C_ABON BETWEEN :ParP_ABON_I AND :ParP_ABON_F
   AND C_TIPO IN ('A', 'B')
 GROUP BY C_ABON, C_TIPO, C_FUNC
 ORDER BY C_ABON, C_TIPO, C_FUNC;
