-- Monthly changes: what one processing date holds beyond the pay each employee has every
-- month.
-- Parameter: ParP_PROC  the processing date.
-- Every month the automatic run pays each employee the automatic allowances of the employee's
-- record (table auto: the base salary, the meal allowance and the other fixed allowances). The
-- changes are the processing's other allowances (kind A) and its discounts and absences
-- (kind B): overtime, subsidies, bonuses, absences, advances, whatever was entered in the
-- month, of any income type (C_REND). A movement of a code that is one of the employee's
-- automatic allowances is the fixed pay and is left out. The deductions (kind C) and the
-- employer's charges (kind D) follow from the rest and are left out; the engine's
-- month-accumulation rows (kind X) are never stored.
--   RABONOS  the amount of an allowance;  RDESCONTOS  the amount of a discount or an absence.
-- Rows, by employee, kind and code: RC_FUNC, RC_ABON (both linked for the name and the code's
-- description), RC_TIPO, RC_GRUP, RQUAN, RVALO, RABONOS, RDESCONTOS.

SELECT p.C_FUNC AS RC_FUNC, p.C_ABON AS RC_ABON, p.C_TIPO AS RC_TIPO, p.C_GRUP AS RC_GRUP,
       p.QUAN AS RQUAN, p.VALO AS RVALO,
       CASE WHEN p.C_TIPO = 'A' THEN p.TOTA ELSE 0.0 END AS RABONOS,
       CASE WHEN p.C_TIPO = 'B' THEN p.TOTA ELSE 0.0 END AS RDESCONTOS
  FROM proc p
 WHERE p.DATA = :ParP_PROC
   AND p.C_TIPO IN ('A', 'B')
   AND NOT EXISTS (SELECT 1 FROM auto a WHERE a.C_FUNC = p.C_FUNC AND a.C_ABON = p.C_ABON)
 ORDER BY p.C_FUNC, p.C_TIPO, p.C_ABON, p.rowid;
