#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/primeiro_cadastro_service.h"

#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/resposta_oskel_api.h"
#include "app/shared/api/oskel_api.h"
#include "pkg_utils/extensions/string_extension.h"

using json = nlohmann::ordered_json;

namespace {

// Only the chosen city; every other part of the address stays empty.
EnderecoDto enderecoDaCidade(const std::optional<CidadeDto>& cidade) {
    EnderecoDto endereco;
    endereco.cidade = cidade;
    return endereco;
}

bool pessoaJuridica(const QString& cpfCnpj) { return StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 14; }

}  // namespace

PrimeiroCadastroService::PrimeiroCadastroService(std::shared_ptr<IDadosEmpresaRepositoryLocal> repository,
                                                 std::shared_ptr<IAppConfigService> appConfigService,
                                                 std::shared_ptr<ICidadeService> cidadeService,
                                                 std::shared_ptr<INcmConfigService> ncmConfigService,
                                                 std::shared_ptr<IPermissoesService> permissoesService)
    : BaseConfigService(std::move(repository)),
      appConfigService_(std::move(appConfigService)),
      cidadeService_(std::move(cidadeService)),
      ncmConfigService_(std::move(ncmConfigService)),
      permissoesService_(std::move(permissoesService)) {}

void PrimeiroCadastroService::restricoesDeLojaNova() {
    if (!permissoesService_->get()) permissoesService_->saveOrUpdate(PermissoesDto::lojaNova());
}

void PrimeiroCadastroService::salvarEmpresa(const DadosEmpresaDto& dadosEmpresa) {
    saveOrUpdate(dadosEmpresa);
    if (ncmConfigService_) ncmConfigService_->initializeData();
}

void PrimeiroCadastroService::cadastrarClienteServidor(const QString& cpfCnpj, const QString& nome,
                                                       const QString& telefone, const QString& email,
                                                       const CidadeDto& cidade) {
    const json answer = OskelApi::post(QStringLiteral("oskel/cadastrar"),
                                       {{"cnpj", cpfCnpj.toStdString()},
                                        {"nome_empresa", nome.toStdString()},
                                        {"telefone", telefone.toStdString()},
                                        {"email", email.toStdString()},
                                        {"codigo_cidade", cidade.codigoCidade.value_or(0)}});
    DadosEmpresaDto dadosEmpresa;
    dadosEmpresa.base = BaseDtoFields();
    dadosEmpresa.nome = RespostaOskelApi::texto(answer, "nome").value_or(QString());
    dadosEmpresa.cpfCnpj = RespostaOskelApi::texto(answer, "cnpj").value_or(QString());
    dadosEmpresa.fone = RespostaOskelApi::texto(answer, "telefone").value_or(QString());
    dadosEmpresa.email = RespostaOskelApi::texto(answer, "email_cliente").value_or(QString());
    dadosEmpresa.razaoSocial = dadosEmpresa.isPessoaJuridica() ? dadosEmpresa.nome : QString();
    dadosEmpresa.endereco = enderecoDaCidade(cidade);
    restricoesDeLojaNova();
    salvarEmpresa(dadosEmpresa);
}

void PrimeiroCadastroService::usarContaExistente(const QString& cpfCnpj) {
    const json conta = OskelApi::post(QStringLiteral("oskel/consultar"), {{"cnpj", cpfCnpj.toStdString()}});
    const bool contaAtivada = RespostaOskelApi::booleanoObrigatorio(conta, "conta_ativada");
    const QString cnpj = RespostaOskelApi::textoObrigatorio(conta, "cnpj");
    const qint64 codigoCidade = RespostaOskelApi::inteiroObrigatorio(conta, "codigo_cidade");
    const std::optional<QString> nome = RespostaOskelApi::texto(conta, "nome");
    const std::optional<QString> telefone = RespostaOskelApi::texto(conta, "telefone");
    const std::optional<QString> email = RespostaOskelApi::texto(conta, "email_cliente");

    const QList<CidadeDto> cidades = cidadeService_->getContainsCodigoCidade(static_cast<int>(codigoCidade));
    const std::optional<DadosEmpresaDto> atual = get();

    DadosEmpresaDto dadosEmpresa;
    // The stored record is updated in place, so a second activation keeps one record.
    dadosEmpresa.base = atual && atual->base ? atual->base : BaseDtoFields();
    dadosEmpresa.nome = nome.value_or(QString());
    dadosEmpresa.razaoSocial = pessoaJuridica(cnpj) ? dadosEmpresa.nome : QString();
    dadosEmpresa.cpfCnpj = cnpj;
    dadosEmpresa.fone = telefone.value_or(QString());
    dadosEmpresa.email = email.value_or(QString());
    dadosEmpresa.endereco =
        enderecoDaCidade(cidades.isEmpty() ? std::nullopt : std::optional<CidadeDto>(cidades.first()));
    restricoesDeLojaNova();
    salvarEmpresa(dadosEmpresa);

    std::optional<AppConfigDto> config = appConfigService_->get();
    const json enviado = OskelApi::post(QStringLiteral("oskel/enviar_email_verificacao"),
                                        {{"cnpj", cpfCnpj.toStdString()}, {"atualizarCodigo", true}});
    if (!config) return;
    config->codigoEmailVerificado = RespostaOskelApi::texto(enviado, "code").value_or(QString());
    config->contaAtivada = contaAtivada;
    config->customizacaoApp = CustomizacaoApp::padrao();
    appConfigService_->saveOrUpdate(*config);
}
