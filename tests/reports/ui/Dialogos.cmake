# GUI tests of the map dialogs, their print and the report-style menu.
foreach(teste TFormRecibos EstilosMapas DialogosMapas)
  corvapag_teste_gui(test_reports_ui_${teste} reports/ui/test_${teste}.cpp)
endforeach()
