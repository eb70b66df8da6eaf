-- The employee file: every employee of a number range with the whole record.
-- Parameters: ParP_FUNC_I, ParP_FUNC_F  first and last employee number.
-- Reads the employee record (func) and the description of each code it holds, from the firm's
-- tables (categories, contracts, centres, regimes, cost centres, establishments, payment
-- methods, insurances) and from the common tables the map copies first: CS94 unions, CS95
-- qualifications, CS96 professions, CS97 situations, CS98 labour instruments. No payroll
-- movement is read. A code with two entries in a table shows the first one entered, so no
-- employee is listed twice; a code missing from its table shows no description.
-- One row per employee, by number; RC_FUNC is the employee number, CONTADOR 1 (the template
-- adds it up).

SELECT f.CODI AS RC_FUNC,
       f.*,
       ca."DESC" AS CATE_DESC,
       ca.GERE AS CATE_GERE,
       co."DESC" AS CONT_DESC,
       cr."DESC" AS CRSS_DESC,
       cu."DESC" AS CUST_DESC,
       es.NOME AS ESTA_NOME,
       pa."DESC" AS PAGA_DESC,
       re."DESC" AS REGI_DESC,
       se."DESC" AS SEGU_DESC,
       si."DESC" AS SIND_DESC,
       ha."DESC" AS HABI_DESC,
       pr."DESC" AS PROF_DESC,
       st."DESC" AS SITU_DESC,
       ir."DESC" AS IRT_DESC,
       1 AS CONTADOR
  FROM func f
  LEFT JOIN (SELECT CODI, "DESC", GERE, MIN(rowid) FROM cate GROUP BY CODI) ca
         ON ca.CODI = f.C_CATE
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM cont GROUP BY CODI) co ON co.CODI = f.C_CONT
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM crss GROUP BY CODI) cr ON cr.CODI = f.C_CRSS
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM cust GROUP BY CODI) cu ON cu.CODI = f.C_CUST
  LEFT JOIN (SELECT CODI, NOME, MIN(rowid) FROM esta GROUP BY CODI) es ON es.CODI = f.C_ESTA
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM paga GROUP BY CODI) pa ON pa.CODI = f.C_PAGA
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM regi GROUP BY CODI) re ON re.CODI = f.C_REGI
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM segu GROUP BY CODI) se ON se.CODI = f.C_SEGU
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM MEMORY.CS94 GROUP BY CODI) si
         ON si.CODI = f.C_SIND
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM MEMORY.CS95 GROUP BY CODI) ha
         ON ha.CODI = f.C_HABI
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM MEMORY.CS96 GROUP BY CODI) pr
         ON pr.CODI = f.C_PROF
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM MEMORY.CS97 GROUP BY CODI) st
         ON st.CODI = f.C_SITU
  LEFT JOIN (SELECT CODI, "DESC", MIN(rowid) FROM MEMORY.CS98 GROUP BY CODI) ir
         ON ir.CODI = f.C_IRT
 WHERE f.CODI BETWEEN :ParP_FUNC_I AND :ParP_FUNC_F
 ORDER BY f.CODI;
