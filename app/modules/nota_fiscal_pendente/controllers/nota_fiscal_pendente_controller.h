#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/nota_fiscal_pendente/enums/filtro_exibicao_notas.h"
#include "app/modules/nota_fiscal_pendente/stores/nota_fiscal_store.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_nfe_builder.h"
#include "app/shared/components/filtros/ultima_consulta.h"

// The list of pending documents: loads them with the operator's filters, keeps the selection,
// resolves on its first load the undetermined documents that were not issued offline, and runs
// the actions on one document or on the selected ones. Only offline documents are listed.
class NotaFiscalPendenteController : public QObject {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<INotaFiscalPendenteService> service;
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository;
        std::shared_ptr<NotaFiscalService> notaFiscalService;
        std::shared_ptr<DispositivoClienteService> dispositivoService;
        std::shared_ptr<VendaRepositoryLocal> vendaRepository;
        std::shared_ptr<VendaNFeBuilder> nfeBuilder;
        // This device's id in the centralised base.
        std::function<QString()> idDispositivoAtual;
    };

    explicit NotaFiscalPendenteController(Dependencias d, QObject* parent = nullptr);

    bool isLoading() const { return isLoading_; }
    const QString& loadingMessage() const { return loadingMessage_; }
    const QList<NotaFiscalStore*>& notasFiscaisPendentes() const { return notasFiscaisPendentes_; }
    bool somenteDispositivoAtual() const { return somenteDispositivoAtual_; }
    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }
    FiltroExibicaoNotas filtro() const { return filtro_; }
    bool notaFiscalFiltrada() const { return notaFiscalFiltrada_; }

    QList<NotaFiscalStore*> notasFiscaisOfflines() const;
    bool nenhumRegistroEncontrado() const { return notasFiscaisOfflines().isEmpty(); }
    bool temItensSelecionados() const;
    bool todosItensSelecionados() const;
    bool temItensArquivadosSelecionados() const;
    bool temItensNaoArquivadosSelecionados() const;
    std::optional<QString> idDispositivoFiltrado() const;
    bool mostrarTodas() const { return filtro_ == FiltroExibicaoNotas::Todas; }
    bool mostrarSomenteArquivadas() const { return filtro_ == FiltroExibicaoNotas::SomenteArquivadas; }
    bool mostrarSomenteNaoArquivadas() const { return filtro_ == FiltroExibicaoNotas::SomenteNaoArquivadas; }
    QString toString() const;

    // The filters of the panel.
    const QDateTime& dataHoraInicial() const { return dataHoraInicial_; }
    const QDateTime& dataHoraFinal() const { return dataHoraFinal_; }
    void setPeriodo(const QDateTime& inicial, const QDateTime& final);
    std::optional<double> serieFiltro() const { return serie_; }
    void setSerieFiltro(std::optional<double> serie);
    std::optional<DispositivoClienteDto> dispositivoFiltro() const { return dispositivo_; }
    void setDispositivoFiltro(const std::optional<DispositivoClienteDto>& dispositivo);

    void setLoading(bool value, const QString& mensagem = QString());
    void setFiltro(FiltroExibicaoNotas value);
    void setSomenteDispositivoAtual(bool value);
    void selecionarDesselecionarTodos();
    QString nomeDispositivoDaNota(const NotaFiscalStore& store) const;

    QCoro::Task<QList<DispositivoClienteDto>> carregarDispositivos();
    // Lists what the filters find; while a load still reads, a later one takes over and only
    // the load started last lists or fails.
    QCoro::Task<> carregarNotasFiscais();
    QCoro::Task<> tratarSituacaoIndefinidaNotasNaoOfflines();
    QCoro::Task<bool> transmitirNotaFiscal(NotaFiscalStore* store);
    QCoro::Task<bool> gerarNovoXml(NotaFiscalStore* store);
    QCoro::Task<bool> transmitirNotasSelecionadas();
    void consultarNotasSelecionadas();
    void arquivarDesarquivarNotasSelecionadas();

    // The description of the batch's first document's item at the position the failure's text
    // points at ("nItem:"); empty when it points nowhere.
    static QString descricaoProdutoDoErro(const std::optional<EnviNFe>& envi, const QString& textoFalha);

signals:
    void changed();
    // The list was replaced by a load.
    void notasChanged();
    // A document's store changed (its selection, status or record).
    void notaChanged(NotaFiscalStore* store);

private:
    QCoro::Task<bool> transmitirUma(NotaFiscalStore* store);
    void substituirNotas(const QList<NotaFiscalDto>& notas);

    Dependencias d_;
    bool isLoading_ = false;
    QString loadingMessage_;
    UltimaConsulta consultas_;
    QList<NotaFiscalStore*> notasFiscaisPendentes_;
    bool somenteDispositivoAtual_ = false;
    QList<DispositivoClienteDto> dispositivos_;
    FiltroExibicaoNotas filtro_ = FiltroExibicaoNotas::SomenteNaoArquivadas;
    bool notaFiscalFiltrada_ = false;
    bool primeiraCarga_ = true;
    QDateTime dataHoraInicial_;
    QDateTime dataHoraFinal_;
    std::optional<double> serie_;
    std::optional<DispositivoClienteDto> dispositivo_;
};
