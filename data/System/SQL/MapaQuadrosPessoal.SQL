-- Personnel tables (Quadros de Pessoal): one line per employee with October's pay and hours.
-- Parameters: ParP_PROC_I, ParP_PROC_F  1 and 31 October of the year;
--             ParESTA                   the establishment of the employee's record (0: all).
-- The map copies first the common tables it reads: CS97 codes (abon), CS98 collective labour
-- agreements (irt).
--
-- Who: every employee with at least one movement stored under a processing date in October
-- (the automatic run, a special run or a manual change). An employee with no October
-- processing is not in the file. Establishment, agreement and weekly hours are those of the
-- employee record now; an employee number entered twice counts by its first record.
--
-- Agreement (R_IRT): the employee record's "IRT" (func.C_IRT) names the labour-regulation
-- instrument; the file carries its personnel-tables code (CodIRCT of irt), five characters.
-- No instrument, or one without that code, gives "00000" (no collective agreement).
--
-- Pay: the allowances (kind A) of October add, the discounts and absences (kind B) subtract,
-- each under the heading its code gives (the code's "Natureza", C_NATU of abon, and its
-- unit-value rule V_FORM). Employee deductions and employer charges (kinds C and D: INSS,
-- IRT, union, insurance, special tax) are not pay and never count.
--   V_DIUT seniority (diuturnidades): codes valued at "1 Diuturnidade" (V_FORM 5), whatever
--          their nature;
--   V_BASE base pay: natures P "Remuneração base" (1) and 6 "Diferenças de vencimento" (12);
--          the absences of group 20 (days or hours missed, unpaid leave, suspension; nature P)
--          come off it;
--   V_EXTR overtime: nature S "Trabalho suplementar" (15);
--   V_REGU other regular payments: natures M "Subsídios regulares mensais" (10), R "Subsídio
--          de refeição" (14; the meal days missed, group 21, come off it), T "Trabalho
--          nocturno" (16) and B "Prémios, bónus e outros mensais" (8);
--   V_IRRE irregular payments: natures C "Comissões" (2), N "Subsídio de Natal" (4), F
--          "Subsídio de Férias" (5), X "Subsídios regulares não mensais" (6), 2 "Férias pagas
--          e não gozadas" (9) and O "Prémios, bónus e outros não mensais" (11).
--   Not pay for the file, and so not counted: A "Ajudas de custo e transportes" (7), D
--   "Compensação por cessação do contrato" (3), H "Honorários" (13), I "Compensação do
--   contrato intermitente" (18), and codes without a nature (advances, loans, other
--   discounts of group 22).
-- Hours:
--   H_FALT absence hours: the quantities of the absences of group 20; a code valued by the
--          hour ("1 Hora de Vencimento", V_FORM 4) counts its quantity as hours, any other
--          as days of a fifth of the weekly hours (func.HORS / 5) each;
--   H_NORM normal hours: an employee whose base pay is a monthly salary (a base-pay
--          allowance not valued by the hour) has the month's normal hours, weekly hours × 52
--          / 12, less the absence hours (never below 0); base-pay allowances valued by the
--          hour add their quantities (the hours paid); no base-pay allowance, no normal hours;
--   H_EXTR overtime hours: the quantities of overtime allowances (nature S) valued by the
--          hour.
-- Amounts and hours are rounded to two decimals; the file rounds them again to its units.
-- Rows, by establishment, agreement and employee: R_FUNC, R_ESTA, R_IRT, V_BASE, V_DIUT,
-- V_REGU, V_EXTR, V_IRRE, H_NORM, H_EXTR, H_FALT. They are kept in CS91, whose columns are
-- declared, so that an agreement code such as "00002" stays text.

DROP TABLE if exists MEMORY CS91;

CREATE TABLE MEMORY.CS91 (
  R_FUNC INTEGER, R_ESTA INTEGER, R_IRT VARCHAR(5), V_BASE FLOAT, V_DIUT FLOAT, V_REGU FLOAT,
  V_EXTR FLOAT, V_IRRE FLOAT, H_NORM FLOAT, H_EXTR FLOAT, H_FALT FLOAT);

INSERT INTO MEMORY.CS91
WITH codigos AS (
  SELECT CODI, C_NATU, V_FORM FROM (SELECT CODI, C_NATU, V_FORM, MIN(rowid) FROM MEMORY.CS97
                                     GROUP BY CODI)),
funcionarios AS (
  SELECT CODI, C_ESTA, C_IRT, HORS FROM (SELECT CODI, C_ESTA, C_IRT, HORS, MIN(rowid) FROM func
                                          GROUP BY CODI)),
processados AS (
  SELECT DISTINCT C_FUNC FROM proc WHERE DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F),
linhas AS (
  SELECT p.C_FUNC, p.C_TIPO, p.C_GRUP, COALESCE(p.QUAN, 0) AS QUAN,
         CASE WHEN p.C_TIPO = 'B' THEN -COALESCE(p.TOTA, 0) ELSE COALESCE(p.TOTA, 0) END
           AS VALOR,
         COALESCE(c.V_FORM, 0) = 4 AS HORARIO,
         CASE WHEN c.V_FORM = 5 THEN 'DIUT'
              WHEN c.C_NATU IN (1, 12) THEN 'BASE'
              WHEN c.C_NATU = 15 THEN 'EXTR'
              WHEN c.C_NATU IN (8, 10, 14, 16) THEN 'REGU'
              WHEN c.C_NATU IN (2, 4, 5, 6, 9, 11) THEN 'IRRE' END AS RUBRICA
    FROM proc p
    LEFT JOIN codigos c ON c.CODI = p.C_ABON
   WHERE p.DATA BETWEEN :ParP_PROC_I AND :ParP_PROC_F
     AND p.C_TIPO IN ('A', 'B')),
somas AS (
  SELECT C_FUNC,
         SUM(CASE WHEN RUBRICA = 'BASE' THEN VALOR ELSE 0 END) AS V_BASE,
         SUM(CASE WHEN RUBRICA = 'DIUT' THEN VALOR ELSE 0 END) AS V_DIUT,
         SUM(CASE WHEN RUBRICA = 'REGU' THEN VALOR ELSE 0 END) AS V_REGU,
         SUM(CASE WHEN RUBRICA = 'EXTR' THEN VALOR ELSE 0 END) AS V_EXTR,
         SUM(CASE WHEN RUBRICA = 'IRRE' THEN VALOR ELSE 0 END) AS V_IRRE,
         MAX(C_TIPO = 'A' AND RUBRICA = 'BASE' AND NOT HORARIO) AS MENSAL,
         SUM(CASE WHEN C_TIPO = 'A' AND RUBRICA = 'BASE' AND HORARIO THEN QUAN ELSE 0 END)
           AS HORAS_PAGAS,
         SUM(CASE WHEN C_TIPO = 'A' AND RUBRICA = 'EXTR' AND HORARIO THEN QUAN ELSE 0 END)
           AS H_EXTR,
         SUM(CASE WHEN C_TIPO = 'B' AND C_GRUP = 20 AND HORARIO THEN QUAN ELSE 0 END)
           AS FALTAS_HORAS,
         SUM(CASE WHEN C_TIPO = 'B' AND C_GRUP = 20 AND NOT HORARIO THEN QUAN ELSE 0 END)
           AS FALTAS_DIAS
    FROM linhas
   GROUP BY C_FUNC),
horas AS (
  SELECT s.*, s.FALTAS_HORAS + s.FALTAS_DIAS * COALESCE(f.HORS, 0) / 5 AS H_FALT,
         COALESCE(f.HORS, 0) * 52 / 12 AS H_MES
    FROM somas s
    LEFT JOIN funcionarios f ON f.CODI = s.C_FUNC)
SELECT d.C_FUNC,
       f.C_ESTA,
       COALESCE(NULLIF(TRIM(i.CodIRCT), ''), '00000'),
       ROUND(COALESCE(h.V_BASE, 0), 2),
       ROUND(COALESCE(h.V_DIUT, 0), 2),
       ROUND(COALESCE(h.V_REGU, 0), 2),
       ROUND(COALESCE(h.V_EXTR, 0), 2),
       ROUND(COALESCE(h.V_IRRE, 0), 2),
       ROUND(CASE WHEN h.MENSAL THEN MAX(h.H_MES - h.H_FALT, 0) ELSE 0 END
             + COALESCE(h.HORAS_PAGAS, 0), 2),
       ROUND(COALESCE(h.H_EXTR, 0), 2),
       ROUND(COALESCE(h.H_FALT, 0), 2)
  FROM processados d
  LEFT JOIN horas h ON h.C_FUNC = d.C_FUNC
  LEFT JOIN funcionarios f ON f.CODI = d.C_FUNC
  LEFT JOIN (SELECT CODI, CodIRCT, MIN(rowid) FROM MEMORY.CS98 GROUP BY CODI) i
         ON i.CODI = f.C_IRT
 WHERE :ParESTA = 0 OR f.C_ESTA = :ParESTA;

SELECT R_FUNC, R_ESTA, R_IRT, V_BASE, V_DIUT, V_REGU, V_EXTR, V_IRRE, H_NORM, H_EXTR, H_FALT
  FROM MEMORY.CS91
 ORDER BY R_ESTA, R_IRT, R_FUNC;
