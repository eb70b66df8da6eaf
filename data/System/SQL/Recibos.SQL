-- Payslips of one processing date.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number;
--             ParP_DATA_I               1 January of the processing date's year;
--             ParP_DATA_F               last day of the processing date's month.
-- CS98: the employees of the range with a processing in that month, in employee order (the
--       receipts are numbered in this order). The program prints only those whose processing
--       on the date itself pays something.
-- CS99: each of them with the year's figures up to the end of the month, from every
--       processing between the two dates: allowances (kind A), INSS (kind C, group 30), IRT
--       (group 31), special tax (group 35), and the other discounts (kind B, and kind C groups
--       32 stamp, 33 union, 34 insurance); kind D rows are the engine's notes and never count.
--       Net = allowances - INSS - IRT - special tax - other discounts.

DROP TABLE if exists MEMORY CS98;
DROP TABLE if exists MEMORY CS99;

SELECT C_FUNC AS RRC_FUNC
  INTO MEMORY CS98
  FROM proc
 WHERE C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
   AND DATA BETWEEN julianday(date(:ParP_DATA_F + 2415018.5, 'start of month')) - 2415018.5
                AND :ParP_DATA_F
 GROUP BY C_FUNC
 ORDER BY C_FUNC;

SELECT C_FUNC AS RC_FUNC,
       ROUND(SUM(CASE WHEN C_TIPO = 'A' THEN TOTA ELSE 0 END), 2) AS ACU_ABON,
       ROUND(SUM(CASE WHEN C_TIPO = 'C' AND C_GRUP = 30 THEN TOTA ELSE 0 END), 2) AS ACU_SEGS,
       ROUND(SUM(CASE WHEN C_TIPO = 'C' AND C_GRUP = 31 THEN TOTA ELSE 0 END), 2) AS ACU_IRT,
       ROUND(SUM(CASE WHEN C_TIPO = 'C' AND C_GRUP = 35 THEN TOTA ELSE 0 END), 2) AS ACU_IRT2,
       ROUND(SUM(CASE WHEN C_TIPO = 'B' OR (C_TIPO = 'C' AND C_GRUP IN (32, 33, 34))
                      THEN TOTA ELSE 0 END), 2) AS ACU_OUTROS,
       ROUND(SUM(CASE WHEN C_TIPO = 'A' THEN TOTA
                      WHEN C_TIPO = 'B' OR (C_TIPO = 'C' AND C_GRUP IN (30, 31, 32, 33, 34, 35))
                      THEN -TOTA ELSE 0 END), 2) AS ACU_LIQ
  INTO MEMORY CS99
  FROM proc
 WHERE C_FUNC IN (SELECT RRC_FUNC FROM MEMORY.CS98)
   AND DATA BETWEEN :ParP_DATA_I AND :ParP_DATA_F
 GROUP BY C_FUNC;

CREATE INDEX MEMORY.CS99_KEY_1 ON CS99 (RC_FUNC);
