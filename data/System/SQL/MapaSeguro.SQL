-- List for an insurer: the employees of one insurance processed on one date.
-- Parameters: ParP_PROC  the processing date;
--             ParP_SEGU  the insurance (segu code) the employee record names now.
-- Each employee insured there who has a processing on the date, with that processing's
-- insurance movements (kinds C and D, allowance code 99):
--   BASE         the insurance base: the subject part of the allowances flagged for insurance,
--                discounts taken off (the base of group 34);
--   TAXA_FUNC    the employee's rate and SEGURO_FUNC the amount deducted (group 34, kind C);
--   TAXA_PATR    the firm's rate and SEGURO_PATR the employer's charge (group 41, kind D);
--   TOTAL        what goes to the insurer: SEGURO_FUNC + SEGURO_PATR.
-- Only stored rows are read; the engine's month-accumulation row ("X") never reaches proc, so
-- nothing is counted twice. One row per employee, by number; RC_FUNC is the employee number.

SELECT p.C_FUNC AS RC_FUNC,
       ROUND(SUM(CASE WHEN p.C_GRUP = 34 AND p.C_TIPO = 'C' THEN p.VALO ELSE 0 END), 2) AS BASE,
       MAX(CASE WHEN p.C_GRUP = 34 AND p.C_TIPO = 'C' THEN p.QUAN ELSE 0 END) AS TAXA_FUNC,
       ROUND(SUM(CASE WHEN p.C_GRUP = 34 AND p.C_TIPO = 'C' THEN p.TOTA ELSE 0 END), 2)
         AS SEGURO_FUNC,
       MAX(CASE WHEN p.C_GRUP = 41 AND p.C_TIPO = 'D' THEN p.QUAN ELSE 0 END) AS TAXA_PATR,
       ROUND(SUM(CASE WHEN p.C_GRUP = 41 AND p.C_TIPO = 'D' THEN p.TOTA ELSE 0 END), 2)
         AS SEGURO_PATR,
       ROUND(SUM(CASE WHEN p.C_GRUP IN (34, 41) AND p.C_TIPO IN ('C', 'D') THEN p.TOTA ELSE 0 END),
             2) AS TOTAL
  FROM proc p
 WHERE p.DATA = :ParP_PROC
   AND p.C_FUNC IN (SELECT CODI FROM func WHERE C_SEGU = :ParP_SEGU)
 GROUP BY p.C_FUNC
 ORDER BY p.C_FUNC;
