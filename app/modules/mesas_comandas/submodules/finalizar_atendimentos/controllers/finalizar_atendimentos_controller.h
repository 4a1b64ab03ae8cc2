#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/services/finalizar_atendimentos_service.h"
#include "app/shared/stores/observable_store.h"

class QWidget;

// The services gathered for closing together, in the order they were added.
class FinalizarAtendimentosController : public ObservableStore {
    Q_OBJECT

public:
    explicit FinalizarAtendimentosController(std::shared_ptr<IFinalizarAtendimentosService> servico);

    // A scanned EAN-13 of a tab (2…) or a loose service (3…, "#" + number) becomes that
    // identifier; leading zeros go, one character always stays.
    static QString trataNumeroFiltrado(const QString& texto);

    const QList<FinalizacaoAtendimentoDto>& atendimentos() const { return atendimentos_; }
    bool temAtendimentos() const { return !atendimentos_.isEmpty(); }
    bool temAtendimentosComVenda() const;
    bool temAtendimentosComValor() const;

    // The hits for the text that are not gathered yet.
    QList<FinalizacaoAtendimentoDto> buscarAtendimentos(const QString& identificador) const;
    // Adds the service whose identifier is exactly the text; "Atendimento já adicionado." or
    // "Nenhum atendimento encontrado.".
    void adicionarAtendimento(const QString& texto);
    void adicionar(const FinalizacaoAtendimentoDto& atendimento);
    void removerAtendimento(int indice);

    // Joins what has value and opens the counter on it, or deletes the empty ones; `fechar`
    // closes the screen.
    QCoro::Task<> finalizarAtendimentos(QWidget* contexto, std::function<void()> fechar);

private:
    std::shared_ptr<IFinalizarAtendimentosService> servico_;
    QList<FinalizacaoAtendimentoDto> atendimentos_;
};
