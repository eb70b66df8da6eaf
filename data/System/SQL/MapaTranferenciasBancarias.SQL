-- Bank transfers: the net pay of one processing date for the employees paid by one method.
-- Parameters: ParP_PROC  the processing date;
--             ParP_PAGA  the payment method (paga code) the employee record names now.
-- LIQUIDO is each employee's net pay of the processing of that date, as on the payslip:
-- allowances (kind A) less discounts (kind B) less the employee's deductions (kind C: INSS,
-- IRT, stamp, union, insurance, special tax). Employer charges (kind D) are not paid to the
-- employee and are left out; the engine's month-accumulation row ("X") never reaches proc, so
-- nothing is counted twice. Employees with nothing to receive on the date are not listed.
-- CONT is the employee's account (NIB) and BANC the bank's name, from the employee record.
-- One row per employee, by bank and number; RC_FUNC is the employee number.

SELECT f.CODI AS RC_FUNC,
       f.NOME,
       f.BANC,
       f.CONT,
       l.LIQUIDO
  FROM (SELECT C_FUNC,
               ROUND(SUM(CASE C_TIPO WHEN 'A' THEN TOTA
                                     WHEN 'B' THEN -TOTA
                                     WHEN 'C' THEN -TOTA ELSE 0 END), 2) AS LIQUIDO
          FROM proc
         WHERE DATA = :ParP_PROC
         GROUP BY C_FUNC) l
  JOIN (SELECT CODI, NOME, BANC, CONT, C_PAGA, MIN(rowid) FROM func GROUP BY CODI) f
    ON f.CODI = l.C_FUNC
 WHERE f.C_PAGA = :ParP_PAGA
   AND l.LIQUIDO <> 0
 ORDER BY f.BANC, f.CODI;
