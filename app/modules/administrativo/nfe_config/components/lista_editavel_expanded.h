#pragma once

#include <QCoroTask>

#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"
#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// How the rows of a list panel look.
struct ListaEditavelLinhasEstilo {
    int altura = 48;
    int espacamento = 1;
    QString folhaDeEstilo{};
};

// A section of the NF-e settings that lists entries kept by the controller until the settings
// are saved: a row per entry that opens it when clicked and has a red "Excluir" beside it, and
// an add button. The panels above it say what an entry holds and which dialog edits it. With
// emission off the rows can still be opened and removed, but nothing can be added and the
// section stays open.
class ListaEditavelExpanded : public QFrame {
    Q_OBJECT
protected:
    ListaEditavelExpanded(std::shared_ptr<NfeConfigController> controller, const ExpansionTileDefaultOptions& options,
                          ListaEditavelLinhasEstilo estilo, QWidget* parent);

    ExpansionTileDefault* tile() const { return tile_; }
    // The rows' holder, to be placed among the section's children.
    QWidget* linhas() const { return linhas_; }
    // The add button, running `adicionar` when clicked.
    QPushButton* criarBotaoAdicionar(const QString& texto, std::function<void()> adicionar);

    void limparLinhas();
    // A row named `chave` whose remove button is "Excluir " + `chaveExcluir`; `conteudo` fills
    // it in front of that button.
    void adicionarLinha(const QString& chave, const QString& chaveExcluir,
                        const std::function<void(QHBoxLayout*)>& conteudo, std::function<void()> editar,
                        std::function<void()> remover);
    // Greys the add button and keeps the section open while emission is off.
    void aplicarEmissao(bool emissao, QPushButton* adicionar);

    // Runs an entry dialog and hands what it confirmed to `aplicar`; a failure of either is
    // shown while the panel still stands. Callers return its task rather than awaiting it: a
    // lambda turned into a function inside an awaited call is destroyed twice by GCC 12.
    template <class Store>
    QCoro::Task<> editarEntrada(std::function<QCoro::Task<std::shared_ptr<Store>>()> dialogo,
                                std::function<void(std::shared_ptr<Store>)> aplicar) {
        QPointer<ListaEditavelExpanded> self(this);
        try {
            const std::shared_ptr<Store> confirmada = co_await dialogo();
            if (self && confirmada) aplicar(confirmada);
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }
    // Asks `pergunta` with "EXCLUIR" and, when confirmed, runs `remover`.
    QCoro::Task<> confirmarRemocao(QString pergunta, std::function<void()> remover);

    std::shared_ptr<NfeConfigController> controller_;

private:
    ExpansionTileDefault* tile_;
    ListaEditavelLinhasEstilo estilo_;
    QWidget* linhas_;
    QVBoxLayout* linhasLayout_;
};
