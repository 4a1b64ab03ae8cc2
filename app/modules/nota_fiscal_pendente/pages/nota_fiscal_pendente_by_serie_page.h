#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_by_serie_controller.h"

class DefaultListView;
class LoadWidget;
class QStackedWidget;
class QStandardItemModel;

// "Séries": this device's offline documents still waiting, counted per series; a series opens
// the pending list on it with all its documents selected, and the counts are read again when
// that list closes.
class NotaFiscalPendenteBySeriePage : public QWidget {
    Q_OBJECT
public:
    NotaFiscalPendenteBySeriePage(std::shared_ptr<NotaFiscalPendenteBySerieController> controller, const QString& titulo,
                                  QWidget* parent = nullptr);

    QCoro::Task<> abrirSerie(qint64 serie);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> carregar();
    void refresh();

    std::shared_ptr<NotaFiscalPendenteBySerieController> controller_;
    QStackedWidget* body_;
    DefaultListView* lista_;
    QStandardItemModel* model_;
    LoadWidget* load_;
};
