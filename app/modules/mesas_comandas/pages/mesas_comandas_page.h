#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

class GridMesasComandas;
class IOrdemPagamentoConfigPosService;
class MesaComandaStore;
class MesasComandasController;
class QLabel;
class QLineEdit;
class QStackedWidget;
class IntegracoesPedidoErrorController;
class QToolButton;
class PedidoErrorIconButton;
class QFrame;

// The tables (or the open tabs) of the shop at a glance, with the loose services after them.
// A number typed anywhere on the screen and Enter (or a scanned card) opens that table, tab or
// loose service at the counter; the list is read again whenever the counter is left. A right
// click on a card offers blocking, closing or reopening its bill and printing its check.
class MesasComandasPage : public QWidget {
    Q_OBJECT
public:
    MesasComandasPage(std::shared_ptr<MesasComandasController> controller,
                      std::shared_ptr<IOrdemPagamentoConfigPosService> terminais, QWidget* parent = nullptr);
    ~MesasComandasPage() override;

    MesasComandasController& controller() const { return *controller_; }
    // The failed digital-menu orders the badge opens; without it the badge only counts again.
    void setPedidosComErro(std::shared_ptr<IntegracoesPedidoErrorController> pedidosComErro) {
        pedidosComErroController_ = std::move(pedidosComErro);
    }
    GridMesasComandas* grid() const { return grid_; }
    // The search text as the scanner-friendly listener builds it.
    QString textoBusca() const;

    // Opens what the text names; a valid EAN-13 of a printed card stands for its number.
    QCoro::Task<> buscar(QString texto);
    // The text a scanned or typed search stands for.
    static QString identificadorDaBusca(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carregar();
    void atualizarCorpo();
    void abrirMenuLateral(bool aberto);
    QCoro::Task<> abrirPedidosComErro();
    QCoro::Task<> abrirNoPdv(std::shared_ptr<class VendaStore> venda, std::optional<int> status);
    QCoro::Task<> novoAtendimentoAvulso();
    QCoro::Task<> finalizarAtendimentos();
    QCoro::Task<> cadastrarMesas();
    void mostrarMenuDoCard(std::shared_ptr<MesaComandaStore> card, QPoint global);
    QCoro::Task<> executarNoCard(std::shared_ptr<MesaComandaStore> card, int acao);
    // Whether the pending payment order of a bill being reopened is withdrawn.
    static QCoro::Task<bool> perguntarExclusaoOrdem(QPointer<MesasComandasPage> self, std::shared_ptr<MesaComandaStore> card);

    std::shared_ptr<MesasComandasController> controller_;
    std::shared_ptr<IOrdemPagamentoConfigPosService> terminais_;
    QWidget* buscaArea_;
    QStackedWidget* corpo_;
    GridMesasComandas* grid_;
    QLineEdit* busca_;
    QLabel* vazio_;
    QWidget* cadastrar_;
    PedidoErrorIconButton* pedidosComErro_;
    std::shared_ptr<IntegracoesPedidoErrorController> pedidosComErroController_;
    QFrame* menuLateral_;
    QWidget* finalizarAtendimentos_;
};
