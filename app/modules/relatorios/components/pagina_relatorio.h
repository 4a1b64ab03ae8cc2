#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

class QStackedWidget;
class QWidget;
class ReportStore;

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

}  // namespace PaginaRelatorio
