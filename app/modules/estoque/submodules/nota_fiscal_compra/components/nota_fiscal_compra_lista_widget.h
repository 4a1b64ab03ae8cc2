#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/nota_fiscal_compra/controllers/nota_fiscal_compra_controller.h"

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class CircularProgressIndicator;
class NotaFiscalCompraListaModel;

// The invoice list with its empty state ("Nenhuma nota encontrada.") and, unless it is opened
// to pick an invoice, the import bar under it: "Importar XML" and, for a legal entity, the
// SEFAZ button following the countdown (a spinner before its first tick, the time left while
// SEFAZ must not be asked, then "Importar da Sefaz"). A row "Aguardando XML" cannot be tapped;
// another opens its stock entry, or, when picking, closes the screen answering its row.
class NotaFiscalCompraListaWidget : public QWidget {
    Q_OBJECT
public:
    NotaFiscalCompraListaWidget(std::shared_ptr<NotaFiscalCompraController> controller, bool returnSelectedItem,
                                QWidget* parent = nullptr);

    QListView* lista() const { return lista_; }
    QPushButton* botaoSefaz() const { return sefaz_; }

    // "Importar XML": the import under the loading dialog, then the success dialog, whose
    // "FAZER ENTRADA" opens the invoice; a failure shows "Não foi possível importar o XML."
    // with its text behind "DETALHES".
    QCoro::Task<> importarXml();
    // "Importar da Sefaz": makes sure a valid certificate is configured (the settings, then the
    // maker's copy, then the operator's pick), queries SEFAZ under the loading dialog and tells
    // "Lista de documentos atualizada com sucesso."; a SEFAZ answer shows its status with the
    // NSUs behind "DETALHES". Giving up the pick ends it quietly.
    QCoro::Task<> importarSefaz();
    // Opens the invoice's stock entry and refreshes its row once that screen answers; an
    // invoice still awaiting its XML is refused. Failures in the error dialog.
    QCoro::Task<> abrirNotaFiscalCompra(NotaFiscalCompraSimpleDto nota);

private:
    void tocar(const QModelIndex& index);
    void atualizarSefaz();
    void atualizarVazio();
    // The error dialog with `mensagem`, and `detalhes` in a dialog of its own behind "DETALHES".
    void mostrarErroComDetalhes(const QString& mensagem, const QString& detalhes, const QString& chaveDetalhes);

    std::shared_ptr<NotaFiscalCompraController> controller_;
    bool returnSelectedItem_;
    QStackedWidget* corpo_;
    QListView* lista_;
    NotaFiscalCompraListaModel* model_;
    QPushButton* sefaz_ = nullptr;
    CircularProgressIndicator* spinner_ = nullptr;
};
