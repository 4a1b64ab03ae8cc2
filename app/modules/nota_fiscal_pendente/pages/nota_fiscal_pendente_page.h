#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"

class LoadWidget;
class NotaFiscalPendenteFiltro;
class NotaFiscalPendenteItem;
class NotaFiscalPendenteListModel;
class NotasFiscaisSelecionadasOpcoesWidget;
class QCheckBox;
class QLabel;
class QListView;
class QStackedWidget;
class QTimer;
class QToolButton;

// "Notas pendentes": the offline documents still waiting for SEFAZ, with the filter panel (at
// the right in landscape, behind the filter button in portrait), the per-document menu and the
// actions on the selected documents. Nothing is listed until "Filtrar", unless the page was
// opened for one series of this device: then its documents are loaded and all selected.
class NotaFiscalPendentePage : public QWidget {
    Q_OBJECT
public:
    NotaFiscalPendentePage(std::shared_ptr<NotaFiscalPendenteController> controller, const QString& titulo,
                           std::optional<qint64> serie, bool abrirFiltrado, QWidget* parent = nullptr);

    QCoro::Task<> filtrar();
    QCoro::Task<> abrirMenu(NotaFiscalStore* store, QPoint global);
    QCoro::Task<> transmitir(NotaFiscalStore* store);
    QCoro::Task<> transmitirSelecionadas();
    void mostrarErro(NotaFiscalStore* store);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> init(std::optional<qint64> serie, bool abrirFiltrado);
    void refresh();
    void posicionar();
    bool paisagem() const { return width() > height(); }

    std::shared_ptr<NotaFiscalPendenteController> controller_;
    QStackedWidget* body_;
    QCheckBox* todas_;
    QListView* lista_;
    NotaFiscalPendenteListModel* model_;
    NotaFiscalPendenteItem* item_;
    NotasFiscaisSelecionadasOpcoesWidget* selecionadas_;
    NotaFiscalPendenteFiltro* filtro_;
    QToolButton* botaoFiltro_;
    QWidget* conteudo_;
    LoadWidget* load_;
    QLabel* loadMensagem_;
    QTimer* spinner_;
    int angulo_ = 0;
    bool gavetaAberta_ = false;
};
