#include "app/shared/sqflite/abertura_banco_dados.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>
#include <memory>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/sqflite/sqflite_helper.h"

AberturaBancoDados::AberturaBancoDados(QObject* parent) : QObject(parent) {}

AberturaBancoDados::~AberturaBancoDados() {
    if (fimDoTrabalho_.valid()) fimDoTrabalho_.wait();
}

void AberturaBancoDados::depois(QObject* contexto, Passo passo) {
    // A failed open is tried again by the next ask: the first route opened again after the
    // start-up error page's reset finds the new file instead of the old failure.
    if (resultado_ && *resultado_) {
        resultado_.reset();
        iniciada_ = false;
    }
    if (resultado_) {
        QTimer::singleShot(0, contexto, [passo = std::move(passo), falha = *resultado_] { passo(falha); });
        return;
    }
    pendentes_.emplace_back(contexto, std::move(passo));
    iniciar();
}

void AberturaBancoDados::iniciar() {
    if (iniciada_) return;
    iniciada_ = true;
    const QPointer<AberturaBancoDados> self(this);
    // Told on the worker; the sign is shown from the interface thread, ahead of the open's end,
    // which is queued there after it.
    const auto avisar = [self] {
        OffUiThread::postToThreadOf(QCoreApplication::instance(), [self] {
            if (self) self->setAtualizando(true);
        });
    };
    auto terminou = std::make_shared<std::promise<void>>();
    fimDoTrabalho_ = terminou->get_future();
    OffUiThread::run(
        this,
        [avisar, terminou] {
            const auto fim = qScopeGuard([&terminou] { terminou->set_value(); });
            SQFLiteHelper().getDb(avisar);
        },
        [this](std::exception_ptr falha) { concluir(falha); });
}

void AberturaBancoDados::setAtualizando(bool atualizando) {
    if (atualizando_ == atualizando || (atualizando && resultado_)) return;
    atualizando_ = atualizando;
    emit atualizandoChanged(atualizando_);
}

void AberturaBancoDados::concluir(std::exception_ptr falha) {
    resultado_ = falha;
    setAtualizando(false);
    // Each step an event of its own, as the start-up's tasks always were, queued in order.
    for (auto& [contexto, passo] : std::exchange(pendentes_, {}))
        if (contexto) QTimer::singleShot(0, contexto, [passo = std::move(passo), falha] { passo(falha); });
}
