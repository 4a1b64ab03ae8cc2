#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <vector>

// The start-up's first open of the database, run on a worker. An update's migration ladder or
// new indexes take seconds on a shop's large file, and the open holds the file's open lock till
// it ends: run on the interface thread it left the window blank, or not yet shown, as if hung.
// Here the window stays alive, the first page says the database is being brought up to date,
// and what the start-up reads from the database waits for the open instead of blocking on it.
class AberturaBancoDados : public QObject {
    Q_OBJECT
public:
    using Passo = std::function<void(std::exception_ptr falha)>;

    explicit AberturaBancoDados(QObject* parent = nullptr);
    // Waits for an open still running: the application closed during an update ends only
    // once the update has, and no connection is published after its owner (a restarted shell,
    // a test's next working folder) has gone.
    ~AberturaBancoDados() override;

    // Runs `passo` on the event loop once the open has ended, with its failure (null when the
    // file opened), unless `contexto` is gone by then; the steps run in the order they were
    // asked for. The first ask starts the open, and the first after a failed one starts another.
    void depois(QObject* contexto, Passo passo);
    // Whether the open is bringing an existing file up to date right now.
    bool atualizando() const { return atualizando_; }
    // Whether the open has ended, well or not.
    bool concluida() const { return resultado_.has_value(); }
    // Whether the open has ended with the file open.
    bool aberta() const { return resultado_ && !*resultado_; }

signals:
    void atualizandoChanged(bool atualizando);

private:
    void iniciar();
    void setAtualizando(bool atualizando);
    void concluir(std::exception_ptr falha);

    bool iniciada_ = false;
    bool atualizando_ = false;
    std::optional<std::exception_ptr> resultado_;
    std::future<void> fimDoTrabalho_;
    std::vector<std::pair<QPointer<QObject>, Passo>> pendentes_;
};
