#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AppController;
class FiltroPeriodoController;
class ListagemFiltradaWidget;
class QStackedWidget;
class QWidget;
class ReportStore;
struct RouteArgs;

// The set-up every filtered report page repeats around its list.
namespace PaginaRelatorio {

// The theme's background, scoped by `nome` to the page alone so its children keep their own.
void pintarFundo(QWidget* pagina, const QString& nome);

// Before the first filtering the placeholder asks for one; after it, it says nothing was found.
QStackedWidget* novoVazio();

// The list fills the page edge to edge.
void preencher(QWidget* pagina, QWidget* listagem);

// The PDF or the CSV of `store`'s rows; a failure is shown over `pagina`. `origemCsv` is where
// the CSV's save dialog opens from.
QCoro::Task<> exportar(QWidget* pagina, std::shared_ptr<ReportStore> store, bool pdf, QWidget* origemCsv);

// The period preset a route hands its report in "filtro_periodo"; none without it. Another
// type than an integer is refused with "Período inválido.".
std::optional<int> filtroPeriodo(const RouteArgs& args);

// The start of a report that takes a period preset (0 today … 5 one year). Without one the
// period is today and the panel opens; with one it is applied, and unless the dashboard opened
// the report the panel opens too. Otherwise `filtrar` runs at once, the dashboard's mark is
// cleared when it ends and its failure is shown over `pagina` while the page stands.
QCoro::Task<> iniciar(QWidget* pagina, FiltroPeriodoController* periodo, std::optional<int> filtroPeriodo,
                      AppController* app, ListagemFiltradaWidget* listagem, std::function<QCoro::Task<>()> filtrar);

}  // namespace PaginaRelatorio
