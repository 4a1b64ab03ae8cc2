#pragma once

#include <QCoroTask>
#include <QObject>
#include <exception>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/nota_fiscal_pendente/services/i_nota_fiscal_pendente_service.h"

// One pending document on screen: its record, its selection mark, the state of the operation
// running on it and what the last one said. An operation's failure ends in `Erro` with the
// failure kept, never in a thrown error: the caller reads the outcome from the status.
class NotaFiscalStore : public QObject {
    Q_OBJECT
public:
    enum class Status { Ativo, Erro, Ocioso };

    NotaFiscalStore(const NotaFiscalDto& nota, std::shared_ptr<INotaFiscalPendenteService> service,
                    QObject* parent = nullptr);

    const NotaFiscalDto& notaFiscalDto() const { return nota_; }
    Status status() const { return status_; }
    std::exception_ptr exception() const { return exception_; }
    const QString& msg() const { return msg_; }
    const QString& descricaoProdutoErro() const { return descricaoProdutoErro_; }
    bool selecionado() const { return selecionado_; }
    const DadosEnvioNotaFiscal& autorizacao() const { return nota_.autorizacao; }

    QString msgDisplay() const;
    bool executandoAcao() const { return status_ == Status::Ativo; }
    bool isArquivada() const { return nota_.arquivada; }
    bool isOffline() const { return nota_.offline; }
    qint64 numero() const { return nota_.numero; }
    qint64 serie() const { return nota_.serie; }
    const QString& idDispositivo() const { return nota_.idDispositivo; }
    const QDateTime& dataHoraEmissao() const { return nota_.dataHoraEmissao; }
    std::optional<EnumSituacaoNotaFiscal> situacao() const { return nota_.situacao; }
    bool isSituacaoIndefinida() const { return nota_.situacao == EnumSituacaoNotaFiscal::indefinida; }
    bool isRejected() const { return !nota_.autorizacao.xmlRetornado.isNull(); }
    std::optional<QString> getCodigoAutorizacaoRetornado() const;
    std::optional<QString> getMotivoAutorizacaoRetornado() const;
    // The text of the last failure as the error dialog shows it; empty without one.
    QString textoErro() const;
    // Every field and computed value, one per line, for diagnostics.
    QString toString() const;

    void setSelecionado(std::optional<bool> value);
    void setDto(const NotaFiscalDto& nota);
    void setDescricaoProdutoErro(const QString& descricao);

    QCoro::Task<> transmitir();
    QCoro::Task<> arquivarDesarquivar();
    QCoro::Task<> atualizarSituacaoBySefaz();
    QCoro::Task<> tratarSituacaoIndefinida();

signals:
    void changed();

private:
    // Runs the operation on a worker over a copy of the published record, then publishes what
    // it gives (`publicar`, on success) on this thread. On failure the copy, as the service left
    // it, is published instead, so what a failed call already stored shows on screen.
    using Operacao = std::function<void(NotaFiscalDto& trabalho, std::optional<NotaFiscalDto>& resultado)>;
    QCoro::Task<bool> doAction(Operacao operacao, std::function<void(const std::optional<NotaFiscalDto>&)> publicar);
    std::optional<QString> campoInfProt(bool codigo) const;

    NotaFiscalDto nota_;
    std::shared_ptr<INotaFiscalPendenteService> service_;
    Status status_ = Status::Ocioso;
    std::exception_ptr exception_;
    QString msg_;
    QString descricaoProdutoErro_;
    bool selecionado_ = false;
};
