/*
 * Collects the choices of two dialogs and turns each set into a function that asks the service for
 * the files. The function holds copies of the choices and shares the service, so it depends on
 * neither the controller's life nor later changes to it. Building it and running it are separate
 * steps: the usage event and the checks belong to the first, the service call to the second.
 */
#include "app/modules/administrativo/paf/controllers/registro_paf_nfce_controller.h"

#include <QPointer>

#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/exceptions/app_exception.h"

RegistroPAFNFCeController::RegistroPAFNFCeController(std::shared_ptr<IRegistroPAFNFCeService> service, QObject* parent)
    : ObservableStore(parent), service_(std::move(service)), filtroPeriodo_(new FiltroPeriodoController(this)) {
    filtroPeriodo_->setHoje();
}

// Notifies on every call, also when the new list equals the old one.
void RegistroPAFNFCeController::setFiltroProdutos(QList<ProdutoDto> produtos) {
    produtos_ = std::move(produtos);
    notify();
}

QCoro::Task<> RegistroPAFNFCeController::selecionarProdutos() {
    QPointer<RegistroPAFNFCeController> self(this);
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Registro PAF-NFC-e");
    dto.subtitulo = QStringLiteral("Selecione os produtos para geração do estoque parcial.");
    for (const ProdutoDto& produto : produtos_) dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, true, true);
    dto.incluirProdutosCompostos = true;
    dto.produtosIgnorados = QList<ProdutoDto>();
    // The page hands back its rows here. The guarded pointer turns the save into a no-op when the
    // controller is already gone.
    const ProdutoSelecionarOnSave onSave = [self](ProdutosSelecionar linhas) -> QCoro::Task<> {
        QList<ProdutoDto> marcados;
        for (const std::shared_ptr<ProdutoSelecionarStore>& linha : linhas)
            if (linha->selecionado()) marcados << linha->produto;
        if (self) self->setFiltroProdutos(std::move(marcados));
        co_return;
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    // Waits only for the page to close; its result is not used, since the choice arrives through
    // onSave.
    co_await fechada;
}

std::function<QStringList()> RegistroPAFNFCeController::gerarArquivosRegistroPAFNFCe(const QDateTime& agora) {
    ColetaDadosUtil::menuFiscalPAFNFCe(QStringLiteral("Registros do PAF-NFC-e"));
    const QDateTime inicio = filtroPeriodo_->dataHoraInicial().value_or(QDateTime(agora.date(), QTime(0, 0)));
    const QDateTime dado = filtroPeriodo_->dataHoraFinal().value_or(QDateTime(agora.date(), QTime(23, 59)));
    // Seconds and milliseconds are replaced, not added: an end of 18:30:10 becomes 18:30:59.999,
    // and the default 23:59 becomes 23:59:59.999.
    const QDateTime fim(dado.date(), QTime(dado.time().hour(), dado.time().minute(), 59, 999));
    const EnumFiltroOpcaoEstoque opcao = opcao_;
    // Products ticked earlier stay in the controller when the option changes, but go to the
    // service only with the partial stock.
    const QList<ProdutoDto> produtos = opcao == EnumFiltroOpcaoEstoque::parcial ? produtos_ : QList<ProdutoDto>();
    const std::shared_ptr<IRegistroPAFNFCeService> service = service_;
    return [service, inicio, fim, opcao, produtos] { return service->getArquivosRegistroPAFNFCe(inicio, fim, opcao, produtos); };
}

VendasIdentificadasPeloCpfCnpjPAFNFCeController::VendasIdentificadasPeloCpfCnpjPAFNFCeController(
    std::shared_ptr<IRegistroPAFNFCeService> service, QObject* parent)
    : ObservableStore(parent), service_(std::move(service)) {}

QDate VendasIdentificadasPeloCpfCnpjPAFNFCeController::mesPassado(const QDate& hoje) {
    const QDate primeiroDiaDoMes(hoje.year(), hoje.month(), 1);
    // Stepping back from day 1 crosses the year by itself: 2026-01-15 gives 2026-01-01, then
    // 2025-12-31, and the result is 2025-12-01.
    const QDate ultimoDoAnterior = primeiroDiaDoMes.addDays(-1);
    return QDate(ultimoDoAnterior.year(), ultimoDoAnterior.month(), 1);
}

std::function<QStringList()> VendasIdentificadasPeloCpfCnpjPAFNFCeController::gerarArquivosVendasIdentificadasPeloCpfCnpj() {
    ColetaDadosUtil::menuFiscalPAFNFCe(QStringLiteral("Saídas identificadas pelo CPF/CNPJ"));
    // Thrown while the work is being built, so the caller gets the exception before there is
    // anything to run.
    if (!mes_) throw AppException(QStringLiteral("Mês não informado"));
    if (!ano_) throw AppException(QStringLiteral("Ano não informado"));
    const std::shared_ptr<IRegistroPAFNFCeService> service = service_;
    const int ano = *ano_, mes = *mes_;
    const QString cpfCnpj = cpfCnpj_;
    return [service, ano, cpfCnpj, mes] { return service->getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(ano, cpfCnpj, mes); };
}
