#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/controllers/econf_lista_controller.h"
#include "app/shared/components/default_list/default_list_model.h"

class DefaultListView;
class LoadWidget;
class QStackedWidget;

// The list's rows: the controller's event stores, painted by the kit's delegate.
using EconfLinhasModel = DefaultListModel<std::shared_ptr<EconfStore>>;

// "ECONF": the events of one document, newest first, the empty notice "Nenhum ECONF emitido",
// and the add button. Reading starts when the page is made.
class EconfListaPage : public QWidget {
    Q_OBJECT
public:
    EconfListaPage(std::shared_ptr<EconfListaController> controller, const QString& chaveAcesso, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostrar();
    void posicionarBotao();
    QCoro::Task<> carregar(QString chaveAcesso);
    QCoro::Task<> adicionar();
    QCoro::Task<> abrir(std::shared_ptr<EconfStore> econf);

    std::shared_ptr<EconfListaController> controller_;
    QStackedWidget* corpo_;
    QWidget* vazio_;
    DefaultListView* lista_;
    EconfLinhasModel* linhas_;
    LoadWidget* carregando_;
    QWidget* adicionar_;
};
