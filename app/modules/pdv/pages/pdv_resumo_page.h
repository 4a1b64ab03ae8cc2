#pragma once

#include <QCoroTask>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/modules/pdv/components/pdv_bottom_widget.h"

class PdvController;
class PdvValoresWidget;
class QLabel;
class QListView;
class QPropertyAnimation;
class ResumoVendaDelegate;
class UltimaVendaWidget;
class ResumoVendaModel;
class VendaItemStore;

// The summary pane: in one card the sale's lines (receipts, returned items and items, each
// under its heading), the totals and the last-sale card; under it the bottom bar. A tap on a
// line opens its menu.
class PdvResumoPage : public QWidget {
    Q_OBJECT
public:
    struct Partes {
        PdvController* controller = nullptr;
        AppController* app = nullptr;
        PdvBottomWidget::Acoes acoes;
    };

    PdvResumoPage(Partes partes, bool portrait, QWidget* parent = nullptr);

    QListView* lista() const { return lista_; }
    ResumoVendaModel* modelo() const { return modelo_; }
    UltimaVendaWidget* ultimaVenda() const { return ultimaVenda_; }

    // The line menu of the row at `row`, as a tap on it opens it.
    void abrirMenuLinha(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    QCoro::Task<> descontoItem(std::shared_ptr<VendaItemStore> item);
    QCoro::Task<> quantidadeItem(std::shared_ptr<VendaItemStore> item);
    // The add-on dialog over what the line may have; refused for a product without add-ons
    // and for a line with payments.
    QCoro::Task<> complementosItem(std::shared_ptr<VendaItemStore> item);
    QCoro::Task<> observacaoItem(std::shared_ptr<VendaItemStore> item);
    QCoro::Task<> deletarItem(std::shared_ptr<VendaItemStore> item);

    Partes p_;
    QPointer<PdvController> controller_;
    bool portrait_;
    QWidget* card_;
    QListView* lista_;
    ResumoVendaModel* modelo_;
    ResumoVendaDelegate* delegate_;
    QLabel* vazio_;
    QWidget* divisor_;
    PdvValoresWidget* valores_;
    UltimaVendaWidget* ultimaVenda_;
    PdvBottomWidget* rodape_;
    QPropertyAnimation* rolagem_ = nullptr;
    // Where the last tap on a line came down, in window coordinates.
    std::optional<QPoint> ultimoToque_;
};
