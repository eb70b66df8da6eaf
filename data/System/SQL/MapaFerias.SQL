-- Holiday periods of a period, per employee.
-- Parameters: ParP_DATA_I, ParP_DATA_F  first and last day of the period (by default the whole
--                                       year of the processing date);
--             ParP_FUNC_I, ParP_FUNC_F  first and last employee number.
-- Reads the employees' holiday periods (feri), not the payroll: every period that has at least
-- one day inside the chosen period is listed whole, so holidays that start in December and end
-- in January show in both years. A period without its last day counts as that one first day.
-- DIAS: calendar days of the whole period, first and last day included; DIAS_NO_PERIODO: the
-- ones inside the chosen period. One row per holiday period, by employee and first day.

SELECT f.C_FUNC AS RC_FUNC,
       f.DATI,
       f.DATF,
       COALESCE(f.DATF, f.DATI) - f.DATI + 1 AS DIAS,
       MIN(COALESCE(f.DATF, f.DATI), :ParP_DATA_F) - MAX(f.DATI, :ParP_DATA_I) + 1
         AS DIAS_NO_PERIODO
  FROM feri f
 WHERE f.C_FUNC BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
   AND f.DATI <= :ParP_DATA_F
   AND COALESCE(f.DATF, f.DATI) >= :ParP_DATA_I
 ORDER BY f.C_FUNC, f.DATI;
