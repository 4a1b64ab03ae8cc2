#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

class PopScopeWidget;
class QCheckBox;
class QVBoxLayout;
class SincronizacaoBaseCentralizadaController;

// "Sincronização": switches the centralised base on (registering the company or taking its
// registration over, then the initial load) and off, shows the sync status, and leads to the
// device's name and to the server environment. An interrupted initial load keeps the screen
// open until it is retried or given up, both offered as soon as the screen knows of it.
// Switching on (or a retried load) that leaves the device with operators and nobody logged in
// calls `abrirLogin`, since every other screen would now refuse it.
class SincronizacaoBaseCentralizadaPage : public QWidget {
    Q_OBJECT
public:
    explicit SincronizacaoBaseCentralizadaPage(std::shared_ptr<SincronizacaoBaseCentralizadaController> controller,
                                               std::function<void()> abrirLogin = {}, QWidget* parent = nullptr);

    QCoro::Task<> baseCentralizadaSwitchStatusChange(bool value);

private:
    QCoro::Task<> carregar();
    QCoro::Task<> ativar();
    QCoro::Task<> desativar();
    QCoro::Task<> cancelarSincronizacao();
    // A load that broke off (in this screen's activation or retry, in the onboarding or at a
    // start) is told at once with its way on ("Carga inicial interrompida"): the switch alone
    // read off with nothing said, and the choice came only on leaving.
    QCoro::Task<> oferecerCargaInterrompida();
    QCoro::Task<> toIdentificacao();
    QCoro::Task<> toAmbienteServidor();
    QCoro::Task<> sair();
    void loginSeExigido();
    void atualizar();

    std::shared_ptr<SincronizacaoBaseCentralizadaController> controller_;
    std::function<void()> abrirLogin_;
    PopScopeWidget* guarda_;
    QVBoxLayout* corpo_;
    QWidget* conteudo_ = nullptr;
    // "Carga inicial interrompida" is open (until its retry starts or its abort ends).
    bool escolhaAberta_ = false;
};
