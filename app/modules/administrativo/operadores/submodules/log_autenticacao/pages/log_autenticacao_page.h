#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"
#include "app/shared/components/filtros/ultima_consulta.h"

class LogAutenticacaoModel;
class MenuFiltroLogAutenticacao;
class QListView;
class QStackedWidget;
class QToolButton;
class SearchBarWidget;

// The page "Registro de autorizações": the requests of the filter, newest first, searched by
// the words typed in the bar or anywhere on the page. Nothing is read until "Filtrar". In a
// landscape window the filters stand at the right; in a portrait one they are a drawer that
// the filter button opens.
class LogAutenticacaoPage : public QWidget {
    Q_OBJECT
public:
    explicit LogAutenticacaoPage(std::shared_ptr<LogAutenticacaoController> controller, QWidget* parent = nullptr);

    QListView* lista() const { return lista_; }
    SearchBarWidget* searchBar() const { return busca_; }
    MenuFiltroLogAutenticacao* filtros() const { return filtros_; }
    bool gavetaAberta() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Only the read started last lists its rows or shows its failure.
    QCoro::Task<> carregar(FiltroRegistrosAutenticacao filtro);
    void atualizar();
    bool retrato() const { return width() < height(); }
    void dispor();
    void abrirGaveta(bool aberta);

    std::shared_ptr<LogAutenticacaoController> controller_;
    SearchBarWidget* busca_;
    QToolButton* botaoFiltros_;
    QStackedWidget* corpo_;
    QListView* lista_;
    LogAutenticacaoModel* model_;
    MenuFiltroLogAutenticacao* filtros_;
    QWidget* gaveta_;
    bool gavetaAberta_ = false;
    UltimaConsulta consultas_;
};
