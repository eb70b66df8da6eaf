-- Monthly accumulations, summary: each employee's totals over the processings of the period.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_PROC_I, ParP_PROC_F  first and last processing date (the same date for the
--                                       processing of one day).
-- Every movement stored for those employees between the two dates counts, whatever its income
-- type (C_REND):
--   RABONOS    allowances (kind A);
--   RFALTAS    discounts and absences (kind B);
--   RINSS      employee deductions of group 30;  RIRT  of group 31;
--   ROUTROS    the other employee deductions (kind C: 32 stamp, 33 union, 34 insurance,
--              35 special tax);
--   RLIQUIDO   net pay = RABONOS - RFALTAS - RINSS - RIRT - ROUTROS;
--   RENCARGOS  the employer's charges (kind D: 40 INSS, 41 insurance), shown apart: they are
--              not the employee's pay and never enter the net.
-- Stored amounts are positive, so discounts are subtracted here; the engine's
-- month-accumulation rows (kind X) are never stored, so nothing counts twice.
-- Rows, in employee order: RC_FUNC (linked for the name) and the seven amounts.

SELECT RC_FUNC, RABONOS, RFALTAS, RINSS, RIRT, ROUTROS,
       ROUND(RABONOS - RFALTAS - RINSS - RIRT - ROUTROS, 2) AS RLIQUIDO, RENCARGOS
  FROM (SELECT C_FUNC AS RC_FUNC,
               ROUND(SUM(CASE WHEN C_TIPO = 'A' THEN TOTA ELSE 0 END), 2) AS RABONOS,
               ROUND(SUM(CASE WHEN C_TIPO = 'B' THEN TOTA ELSE 0 END), 2) AS RFALTAS,
               ROUND(SUM(CASE WHEN C_TIPO = 'C' AND C_GRUP = 30 THEN TOTA ELSE 0 END), 2) AS RINSS,
               ROUND(SUM(CASE WHEN C_TIPO = 'C' AND C_GRUP = 31 THEN TOTA ELSE 0 END), 2) AS RIRT,
               ROUND(SUM(CASE WHEN C_TIPO = 'C' AND C_GRUP NOT IN (30, 31) THEN TOTA ELSE 0 END),
                     2) AS ROUTROS,
               ROUND(SUM(CASE WHEN C_TIPO = 'D' THEN TOTA ELSE 0 END), 2) AS RENCARGOS
          FROM proc
         WHERE C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
           AND DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
         GROUP BY C_FUNC)
 ORDER BY RC_FUNC;
