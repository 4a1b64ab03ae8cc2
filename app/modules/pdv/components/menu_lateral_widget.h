#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/router/route_result.h"

class AppController;
class IPdvDialogos;
class PdvController;
class QVBoxLayout;

// The counter's operations menu: a panel on the right-hand edge of the counter screen with
// the groups "Negociação", "Nota Fiscal", "Outras operações" and "Opções". Which entries show
// and which can be pressed follow the sale, the fiscal settings and the logged-in operator's
// role; each entry runs one action of the counter, whose failure shows in the error dialog
// while the menu is still open. It rebuilds itself as that state changes.
class MenuLateralWidget : public QWidget {
    Q_OBJECT
public:
    struct Partes {
        // Both may go before the panel does (the counter screen left underneath it).
        QPointer<PdvController> controller;
        QPointer<AppController> app;
        // The counter's way back to the screens it was opened from.
        std::shared_ptr<IPdvDialogos> dialogos;
    };

    // The panel, 350 wide, over the counter screen `context`; it answers once it closed.
    static RouteResult show(QWidget* context, Partes partes);

    explicit MenuLateralWidget(Partes partes, QWidget* parent = nullptr);

    // An entry with the role list `acesso` shows to `operador`: always without a list or
    // without anybody logged in, else only to the roles listed.
    static bool visivelParaOperador(const QList<EnumFuncaoOperador>& acesso, const std::optional<OperadorDto>& operador);

    // One entry as the menu draws it.
    struct Item {
        QString label;
        std::function<void()> acao;
        QList<EnumFuncaoOperador> acesso{};
        bool enable = true;
        bool vermelho = false;
        bool negrito = false;
        QString labelChip{};
        QString subtitle{};
        QString key{};
    };

private:
    void agendarMontagem();
    void montar();
    QWidget* groupItens(const QString& titulo, const QList<Item>& itens);
    QWidget* item(const Item& item);
    // Runs `acao` under the menu's failure guard, the touch position recorded first.
    void executar(std::function<QCoro::Task<>()> acao);
    // An entry's action: the counter's `metodo` under the failure guard, nothing once the
    // counter is gone.
    std::function<void()> acaoControlador(QCoro::Task<> (PdvController::*metodo)());
    // The same for an action that answers whether the menu is done: it closes then.
    std::function<void()> acaoQueFecha(QCoro::Task<bool> (PdvController::*metodo)());
    void fechar();

    QList<Item> itensNegociacao();
    QList<Item> itensNotaFiscal();
    QList<Item> itensOutrasOperacoes();
    QList<Item> itensOpcoes();
    // "Contingência offline": on with a justification when it is off, off after a confirmation
    // when it is on.
    static QCoro::Task<> alternarContingenciaOffline(QPointer<QWidget> menu, QPointer<PdvController> controller);

    Partes p_;
    QVBoxLayout* coluna_ = nullptr;
    QWidget* conteudo_ = nullptr;
    QPoint tapPosition_;
    bool montagemAgendada_ = false;
    QList<QMetaObject::Connection> conexoes_;
};
