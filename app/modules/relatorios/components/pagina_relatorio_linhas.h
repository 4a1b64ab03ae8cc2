#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>
#include <memory>

#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"

class ExportarButtonWidget;
class QStackedWidget;
class ReportStore;

// The frame of a filtered report page whose rows are text lines: the list with its placeholder
// (asking for a filtering until the first one, then saying nothing was found), the waiting
// overlay, the count and total card, the export button and the filter panel, which opens by
// itself as a drawer on a narrow screen once the page is first shown. The page gives the
// options, the filters and the rows; nothing is read until "Filtrar".
class PaginaRelatorioLinhas : public QWidget {
    Q_OBJECT
protected:
    // `nome` is the page's key.
    PaginaRelatorioLinhas(const QString& nome, std::shared_ptr<ReportStore> store, QWidget* parent);

    // Lays the frame out with `opcoes` (the placeholder and the export are the frame's own) and
    // shows the store's state; `aoMostrar` runs once the page is first shown, before the drawer
    // opens (a period's preset).
    void montar(ListagemFiltradaWidget::Opcoes opcoes, std::function<void()> aoMostrar);

    struct Estado {
        int quantidade = 0;
        std::function<LinhaRelatorio(int)> linha;
        bool filtrado = false;
        bool loading = false;
        double total = 0;
        // The card's count when it is not the number of rows.
        std::optional<qsizetype> quantidadeNoCartao{};
        // The export shows only with rows unless it is always offered.
        bool exportarSemLinhas = false;
    };
    void mostrar(Estado estado);

    // What the store's state shows, on every change.
    virtual void atualizar() = 0;

    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> exportar(bool pdf);

    std::shared_ptr<ReportStore> store_;
    std::function<void()> aoMostrar_;
    bool iniciado_ = false;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
