-- List for a union: its members processed on one date and the dues deducted from them.
-- Parameters: ParP_PROC  the processing date;
--             ParP_SIND  the union (sind code) the employee record names now.
-- Each member of the union who has a processing on the date, with that processing's union
-- movement (group 33, kind C, allowance code 99):
--   BASE   the union base: the subject part of the allowances flagged for union dues,
--          discounts taken off;
--   TAXA   the employee's dues rate;
--   QUOTA  the dues deducted.
-- Only stored rows are read; the engine's month-accumulation row ("X") never reaches proc, so
-- nothing is counted twice. One row per employee, by number; RC_FUNC is the employee number.

SELECT p.C_FUNC AS RC_FUNC,
       ROUND(SUM(CASE WHEN p.C_GRUP = 33 AND p.C_TIPO = 'C' THEN p.VALO ELSE 0 END), 2) AS BASE,
       MAX(CASE WHEN p.C_GRUP = 33 AND p.C_TIPO = 'C' THEN p.QUAN ELSE 0 END) AS TAXA,
       ROUND(SUM(CASE WHEN p.C_GRUP = 33 AND p.C_TIPO = 'C' THEN p.TOTA ELSE 0 END), 2) AS QUOTA
  FROM proc p
 WHERE p.DATA = :ParP_PROC
   AND p.C_FUNC IN (SELECT CODI FROM func WHERE C_SIND = :ParP_SIND)
 GROUP BY p.C_FUNC
 ORDER BY p.C_FUNC;
