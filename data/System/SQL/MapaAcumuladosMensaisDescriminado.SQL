-- Monthly accumulations, detailed: each employee's processings of the period, one line per code
-- of each processing, with the processing's observation.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_PROC_I, ParP_PROC_F  first and last processing date (the same date for the
--                                       processing of one day).
-- Every movement stored for those employees between the two dates counts, whatever its income
-- type (C_REND); the movements of one code in one processing make one line:
--   RQUAN       the quantity of an allowance or a discount (a deduction's rate is left out);
--   RABONOS     allowances (kind A);
--   RDESCONTOS  discounts and absences (kind B) and employee deductions (kind C: 30 INSS,
--               31 IRT, 32 stamp, 33 union, 34 insurance, 35 special tax);
--   RENCARGOS   the employer's charges (kind D: 40 INSS, 41 insurance), shown apart: they are
--               not the employee's pay;
--   RLIQUIDO    the line's effect on the net pay: + allowances, - discounts and deductions, 0
--               for the employer's charges. Its sum over an employee's lines is the net pay.
-- Deductions and charges that took nothing are left out. The engine's month-accumulation rows
-- (kind X) are never stored, so nothing counts twice.
-- Rows, by employee, date, kind, group and code: RC_FUNC, RDATA (linked with RC_FUNC to the
-- observation), RC_TIPO, RC_GRUP, RC_ABON, RQUAN, RABONOS, RDESCONTOS, RENCARGOS, RLIQUIDO. The
-- code's description is the linked code's (abon), or the group's for deductions and charges
-- (code 99).

SELECT RC_FUNC, RDATA, RC_TIPO, RC_GRUP, RC_ABON, RQUAN, RABONOS, RDESCONTOS, RENCARGOS,
       ROUND(RABONOS - RDESCONTOS, 2) AS RLIQUIDO
  FROM (SELECT C_FUNC AS RC_FUNC, DATA AS RDATA, C_TIPO AS RC_TIPO, C_GRUP AS RC_GRUP,
               C_ABON AS RC_ABON,
               ROUND(SUM(CASE WHEN C_TIPO IN ('A', 'B') THEN QUAN ELSE 0 END), 2) AS RQUAN,
               ROUND(SUM(CASE WHEN C_TIPO = 'A' THEN TOTA ELSE 0 END), 2) AS RABONOS,
               ROUND(SUM(CASE WHEN C_TIPO IN ('B', 'C') THEN TOTA ELSE 0 END), 2) AS RDESCONTOS,
               ROUND(SUM(CASE WHEN C_TIPO = 'D' THEN TOTA ELSE 0 END), 2) AS RENCARGOS,
               SUM(TOTA) AS TOTAL
          FROM proc
         WHERE C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
           AND DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
           AND C_TIPO IN ('A', 'B', 'C', 'D')
         GROUP BY C_FUNC, DATA, C_TIPO, C_GRUP, C_ABON)
 WHERE RC_TIPO IN ('A', 'B') OR TOTAL <> 0
 ORDER BY RC_FUNC, RDATA, RC_TIPO, RC_GRUP, RC_ABON;
