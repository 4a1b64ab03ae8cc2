#!/usr/bin/env bash
# Tries the application on this machine alone: builds it and the stand-ins of the outside
# services, starts the stand-ins on loopback, runs the application against them on a fresh data
# folder with throw-away settings, and removes it all when the application closes.
# Nothing here is fit for a real installation: see scripts/run.sh for that.
#   scripts/try.sh --duas-instalacoes [options]  runs a second installation beside the first,
#   with its own data folder (so its own device id), against the same stand-ins: one window
#   activates sync and sends the shop's data, the other joins and downloads it.
set -euo pipefail
duas=""
if [ "${1:-}" = "--duas-instalacoes" ]; then
  duas=yes
  shift
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# OSKEL_JOBS sets the compile jobs (the cores by default).
jobs="${OSKEL_JOBS:-$(nproc)}"
"$root/scripts/setup.sh"
"$root/scripts/configure.sh" "$build"
cmake --build "$build" --parallel "$jobs" --target oskel oskel_stand_ins

# Only the sandbox's own settings: none of a real installation's may leak in. A screen driver's
# socket is no installation's setting: a script driving the try keeps it.
while read -r name; do unset "$name"; done < <(compgen -e | grep '^OSKEL_' | grep -vx 'OSKEL_SCREEN_DRIVER_SOCKET' || true)

sandbox="$(mktemp -d "${TMPDIR:-/tmp}/oskel-sandbox-XXXXXX")"
stand_ins_pid=""
app_pid=""
second_pid=""
cleanup() {
  for pid in $second_pid $app_pid $stand_ins_pid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$sandbox"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The stand-ins print their settings, then READY; they also stop when this script's end closes
# their input.
# Printed receipts stay after the run, as pictures.
prints="$(mktemp -d "${TMPDIR:-/tmp}/oskel-impressoes-XXXXXX")"
# So are the PDF and CSV files the application opens on this machine, through a sandbox
# desktop whose reader copies them there.
"$root/scripts/try_desktop.sh" "$sandbox/desktop" "$prints"
export XDG_DATA_HOME="$sandbox/desktop/data" XDG_CONFIG_HOME="$sandbox/desktop/config"
coproc STAND_INS { exec "$build/testing/stand_ins/oskel_stand_ins" "$prints"; }
stand_ins_pid=$STAND_INS_PID
ready=""
cnpj=""
cep=""
printer=""
kitchen=""
code=""
pfx=""
pfx_password=""
scale=""
conta_digital_token=""
conta_digital_codigo=""
produto_com_foto=""
produto_csosn_500=""
produto_desconhecido=""
codigo_pos=""
portal_cliente=""
portal_parceiro=""
nota_compra=""
# Split at the first "=" only: read with IFS='=' drops a value's trailing "=" (Base64 padding).
while IFS= read -r -t 60 line <&"${STAND_INS[0]}"; do
  name=${line%%=*}
  value=${line#*=}
  case "$name" in
    READY) ready=yes; break ;;
    OSKEL_PUBLIC_API_URL | OSKEL_EXTRA_CA_FILE | OSKEL_SEFAZ_HOMOLOGACAO_STAND_IN_URL | OSKEL_CEP_API_URL | OSKEL_USAGE_API_URL | OSKEL_USAGE_API_KEY | OSKEL_CONTA_DIGITAL_URL | OSKEL_CONNECTIVITY_PROBE_HOST | OSKEL_AWS_IDENTITY_POOL_ID | OSKEL_AWS_BUCKET | OSKEL_AWS_COGNITO_URL | OSKEL_AWS_S3_URL | OSKEL_VINCULACAO_API_URL | OSKEL_VINCULACAO_API_KEY | OSKEL_APP_ENTREGADOR_API_URL | OSKEL_APP_ENTREGADOR_API_KEY | OSKEL_APP_ENTREGADOR_API_CHAVE_CONSULTA | OSKEL_GEOLOCALIZACAO_API_URL | OSKEL_MAPA_TILES_URL | OSKEL_BASE_CENTRALIZADA_API_URL | OSKEL_BASE_CENTRALIZADA_API_KEY | OSKEL_SERVIDOR_LOCAL_PORTA | OSKEL_ORDEM_PAGAMENTO_URL | OSKEL_DORVAK_API_URL | OSKEL_DORVAK_SIGNING_SECRET | OSKEL_DORVAK_FRONT_URL | OSKEL_PRODUTO_CONSULTA_API_URL | OSKEL_PRODUTO_CONSULTA_API_TOKEN | OSKEL_PAGAMENTO_HUB_URL | OSKEL_PAGAMENTO_HUB_CHAVE | OSKEL_PAGAMENTO_HUB_AES_KEY | OSKEL_PAGAMENTO_HUB_AES_IV)
      export "$name=$value" ;;
    OSKEL_CATALOGO_ONLINE_API_URL | OSKEL_CATALOGO_ONLINE_API_KEY | OSKEL_WHATSAPP_API_URL | OSKEL_WHATSAPP_ADMIN_TOKEN | OSKEL_RELEASE_HISTORY_URL)
      export "$name=$value" ;;
    OSKEL_IFOOD_API_URL | OSKEL_IFOOD_CLIENT_ID_PRODUCAO | OSKEL_IFOOD_CLIENT_SECRET_PRODUCAO | OSKEL_IFOOD_CLIENT_ID_HOMOLOGACAO | OSKEL_IFOOD_CLIENT_SECRET_HOMOLOGACAO | OSKEL_IFOOD_CNPJ_HOMOLOGACAO)
      export "$name=$value" ;;
    TEST_CEP) cep="$value" ;;
    TEST_COMPANY_CNPJ) cnpj="$value" ;;
    TEST_PRINTER_ADDRESS) printer="$value" ;;
    TEST_KITCHEN_PRINTER_ADDRESS) kitchen="$value" ;;
    TEST_COMPANY_EMAIL_CODE) code="$value" ;;
    TEST_COMPANY_CERTIFICATE_PFX) pfx="$value" ;;
    TEST_COMPANY_CERTIFICATE_PASSWORD) pfx_password="$value" ;;
    TEST_SCALE_PORT) scale="$value" ;;
    TEST_CONTA_DIGITAL_TOKEN) conta_digital_token="$value" ;;
    TEST_CONTA_DIGITAL_CODIGO_ATIVACAO) conta_digital_codigo="$value" ;;
    TEST_PRODUTO_COM_FOTO) produto_com_foto="$value" ;;
    TEST_PRODUTO_CSOSN_500) produto_csosn_500="$value" ;;
    TEST_PRODUTO_DESCONHECIDO) produto_desconhecido="$value" ;;
    TEST_CODIGO_POS_ORDEM_PAGAMENTO) codigo_pos="$value" ;;
    TEST_COMPANY_PORTAL_CLIENTE) portal_cliente="$value" ;;
    TEST_COMPANY_PORTAL_PARCEIRO) portal_parceiro="$value" ;;
    TEST_NOTA_COMPRA_ENTREGUE) nota_compra="$value" ;;
  esac
done
if [ -z "$ready" ]; then
  echo "The stand-ins did not start." >&2
  exit 1
fi

# Throw-away secrets, new on every run like the data folder they protect.
random_hex() { od -An -tx1 -N"$1" /dev/urandom | tr -d ' \n'; }
OSKEL_SECRET_KEY="$(random_hex 16)"
OSKEL_SECRET_IV="$(random_hex 4)"
OSKEL_LOCAL_KEY_SECRET="$(random_hex 24)"
OSKEL_PUBLIC_API_TOKEN_SECRET="$(random_hex 16)"
OSKEL_APLICATIVO_VINCULADO_AES_KEY="$(random_hex 16)"
OSKEL_APLICATIVO_VINCULADO_AES_IV="$(random_hex 8)"
OSKEL_DATA_DIR="$sandbox/data"
# Hosts under a reserved name, so the QR codes and addresses a try gives can never reach a real store.
OSKEL_MENU_DIGITAL_DOMINIO="menu-digital.invalid"
OSKEL_CATALOGO_ONLINE_DOMINIO="catalogo-online.invalid"
OSKEL_FENMAR_URL="https://fenmar.invalid/"
export OSKEL_SECRET_KEY OSKEL_SECRET_IV OSKEL_LOCAL_KEY_SECRET OSKEL_PUBLIC_API_TOKEN_SECRET OSKEL_DATA_DIR OSKEL_MENU_DIGITAL_DOMINIO
export OSKEL_CATALOGO_ONLINE_DOMINIO OSKEL_FENMAR_URL OSKEL_APLICATIVO_VINCULADO_AES_KEY OSKEL_APLICATIVO_VINCULADO_AES_IV
# A made-up technical responsible and homologation CSRT, so the NF-e of a company in PR can be
# tried; a real installation is deployed with its own.
OSKEL_RESP_TEC_CNPJ="11222333000181"
OSKEL_RESP_TEC_CONTATO="Suporte de Teste"
OSKEL_RESP_TEC_EMAIL="suporte@exemplo.invalid"
OSKEL_RESP_TEC_FONE="4130000000"
OSKEL_CSRT_ID="01"
OSKEL_CSRT_HASH="G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"
export OSKEL_RESP_TEC_CNPJ OSKEL_RESP_TEC_CONTATO OSKEL_RESP_TEC_EMAIL OSKEL_RESP_TEC_FONE OSKEL_CSRT_ID OSKEL_CSRT_HASH
# A made-up developer company and fiscal-menu namespace, so the PAF-NFC-e fiscal menu's files
# can be generated; a real installation is deployed with the accredited ones.
OSKEL_PAF_MENU_FISCAL_NAMESPACE="urn:oskel:teste:menu-fiscal"
OSKEL_PAF_DESENVOLVEDORA_CNPJ="11222333000181"
OSKEL_PAF_DESENVOLVEDORA_IE="255555555"
OSKEL_PAF_DESENVOLVEDORA_IM="12345"
OSKEL_PAF_DESENVOLVEDORA_RAZAO_SOCIAL="Desenvolvedora de Teste Ltda"
OSKEL_PAF_DESENVOLVEDORA_ENDERECO="Rua de Teste, 100, Centro, Florianópolis - SC"
OSKEL_PAF_DESENVOLVEDORA_RESPONSAVEL="Responsável de Teste"
OSKEL_PAF_DESENVOLVEDORA_TELEFONE="4830000000"
export OSKEL_PAF_MENU_FISCAL_NAMESPACE OSKEL_PAF_DESENVOLVEDORA_CNPJ OSKEL_PAF_DESENVOLVEDORA_IE OSKEL_PAF_DESENVOLVEDORA_IM
export OSKEL_PAF_DESENVOLVEDORA_RAZAO_SOCIAL OSKEL_PAF_DESENVOLVEDORA_ENDERECO OSKEL_PAF_DESENVOLVEDORA_RESPONSAVEL
export OSKEL_PAF_DESENVOLVEDORA_TELEFONE

cat <<EOF
Sandbox in $sandbox: a fresh data folder, the maker's API and SEFAZ's homologation played on
this machine.
  "Ativar conta" with the CNPJ $cnpj, then the e-mail code $code. The maker's customer
  portal knows that company as customer $portal_cliente of partner $portal_parceiro, so "Pix PDV" and the
  tax-data service can be switched on.
  For NFC-e, tick "Ambiente de homologação"; turning emission on takes the company's
  certificate from the maker's copy (the same file is $pfx, password
  $pfx_password); documents then go to the SEFAZ stand-in.
  SEFAZ's DF-e distribution holds, for the shop's CNPJ, a supplier's NF-e (its summary, then
  its full document) and the summary of another one its issuer cancelled: a query in
  homologation stores the first once, waiting for its stock entry, and never the cancelled one.
  "Estoque" → "Notas fiscais" → "Importar da Sefaz" asks SEFAZ's production, which is not played
  here ("Servidor não encontrado"), until Configurações → "Nota fiscal" has "Habilitar emissão de
  notas" and "Ambiente de homologação" ticked and saved (the company's address filled first).
  The NF-e 4571 of the same supplier comes in with its stock entry made (a refreshment, 12 units),
  for "Estoque" → "Devolução fornecedor" → "Buscar nota de entrada".
  STAND_IN_SEFAZ_DFE_NOTAS=500 before scripts/try.sh adds that many more summaries (every fifth
  with its full document), for a long series.
  Addresses: the postcode $cep fills the street, district and city (01001-000 and 01310-100 are
  in São Paulo, 88010-400 in Florianópolis).
  STAND_IN_EMPRESA=sc before scripts/try.sh makes the company one in Florianópolis (SC) that the
  maker accredited for PAF-NFC-e: with NFC-e emission on, the counter's "Menu" shows "Menu fiscal".
  STAND_IN_ATUALIZACAO=disponivel before scripts/try.sh publishes a newer version (the home
  screen's bar offers "ATUALIZAÇÃO DISPONÍVEL", whose download keeps a checked installer);
  STAND_IN_ATUALIZACAO=obrigatoria also puts the minimum version above this one ("Sistema
  desatualizado", which only updates).
  For receipts, set up a network printer at $printer: every receipt it prints is
  saved as a picture in $prints (kept after the run); PDF and CSV files
  opened "here" (Compartilhar, the reports' exports) are copied there too. A kitchen
  print point ("Pontos de impressão") can print at $kitchen; its orders are saved there
  as cozinha-*.png.
  The digital account's charge service answers the token $conta_digital_token; its activation
  code is $conta_digital_codigo. A PIX charge at the counter is paid by itself after its third status query.
  "Ordem de Pagamento" links the company's POS with the code $codigo_pos; a table's bill
  closed on it is paid there by credit card once its card is checked again ("Tentar novamente").
  "Pagamento Integrado" links the payment hub's POS with any code; it approves every card and
  PIX charge the counter sends it.
  On a product's form, "Importar produto através do código de barras" finds $produto_com_foto
  (with a photo) and $produto_csosn_500 (CSOSN 500, no photo); $produto_desconhecido is unknown.
  iFood and the label-printing scale come switched on, so the form shows their sections; the
  self-service kiosk is switched on in "Configurações" → "Autoatendimento".
  iFood is signed in to the marketplace's stand-in, with its notices on: "kill -USR1 $$" places
  a new order there (two "Coxinha", delivered, paid in cash), which the shop takes in within 30
  seconds, with its notice; "kill -USR2 $$" has the marketplace cancel the order placed last,
  and "kill -s RTMIN+3 $$" has its customer ask to cancel it ("ACEITAR"/"REJEITAR" on it).
  The online catalogue comes switched on, and tables are served (table 5 among them):
  "kill -s RTMIN+1 $$" places a catalogue order (two "Coxinha", delivered, paid in cash) and
  "kill -s RTMIN+2 $$" a digital-menu order for table 5 (two "Coxinha"), each taken in within
  30 seconds; "kill -s RTMIN+4 $$" a catalogue order that cannot be read, which lands on
  "Pedidos com erro" (the badge of "Delivery").
  Drivers are linked in the driver app ("Rovix" → "Entregadores") with any code, and the maps
  geocoder takes any key and finds every address precisely: "kill -s RTMIN+5 $$" has the drivers
  accept every order the app holds still waiting ("VER LOCALIZAÇÃO" on it), and
  "kill -s RTMIN+6 $$" has the geocoder find every address only roughly from then on ("Atenção"
  at "ENTREGAR" while sending the location link is on).
  "Configurações" → "Catálogo Online" → "WhatsApp" links the shop's phone to the WhatsApp
  gateway's stand-in: "kill -s RTMIN+7 $$" has the phone scan the QR code shown, and
  "kill -s RTMIN+8 $$" has the gateway lose the shop's session (the QR code blurs, "Atualizar").
Everything is removed when the application closes.
EOF
if [ -n "$scale" ]; then
  echo "  A checkout scale (Toledo, 9600 baud, 8 bits, no parity, 1 stop bit) on $scale weighs 1,500 kg:"
  echo "  type that path in \"Balança de checkout\" → \"Não encontrei a porta de comunicação da minha balança\" →"
  echo "  \"Informar a porta manualmente\" (pseudo-terminals are never listed)."
fi
# Settings whose own screens are not there yet, so the product form shows the sections they
# turn on ("Plataformas de venda" for iFood, "Balança etiquetadora"), and a customer with two
# open instalments on account, one of them overdue, for the counter's "Menu" → "Recebimentos":
# written into the new shop's database once the application has created it, and only where the
# shop has none of its own. iFood is signed in to the stand-in's merchant, whose orders sell the
# product "Coxinha" with the filling "Catupiry cremoso".
# $1 is the application's data folder, $2 its process: a closed application makes no database.
# A token of the marketplace settings as they keep one another device sent: AES-256-CTR under the
# installation's secret key and vector, PKCS#7-padded, Base64 after "enc1:".
sealed_token() {
  local pad=$((16 - ${#1} % 16))
  printf 'enc1:%s' "$({ printf %s "$1"; for _ in $(seq "$pad"); do printf "\\x$(printf %02x "$pad")"; done; } |
    openssl enc -aes-256-ctr -nopad -K "$(printf %s "$OSKEL_SECRET_KEY" | xxd -p -c 256)" \
      -iv "$(printf %s "$OSKEL_SECRET_IV" | xxd -p -c 256)0000000000000000" | base64 -w0)"
}
seed_settings() {
  local db="$1/databases/oskel_db.db"
  local access refresh
  access="$(sealed_token access-0)"
  refresh="$(sealed_token refresh-0)"
  local tries=0
  until [ -f "$db" ] && [ "$(sqlite3 -cmd '.timeout 5000' "$db" 'PRAGMA user_version' 2>/dev/null || echo 0)" -gt 0 ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$2" 2>/dev/null; then
      echo "The sandbox settings were not seeded: no database appeared." >&2
      return 0
    fi
    sleep 0.1
  done
  sqlite3 -cmd '.timeout 10000' "$db" <<SQL || echo "The sandbox settings were not seeded." >&2
BEGIN;
INSERT INTO config_ifood (id_config_ifood, data_hora_criado, access_token, refresh_token, ifood_habilitado, merchant_id,
    catalog_id, notificacao_habilitada)
  SELECT 'sandbox-ifood', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), '$access', '$refresh', 1, 'merchant-aurora',
      'merchant-aurora-delivery', 1
  WHERE NOT EXISTS (SELECT 1 FROM config_ifood);
INSERT INTO produto (id_produto, data_hora_criado, descricao, codigo_produto, preco_venda, origem_mercadoria, id_prod_unidade,
    id_prod_subgrupo, id_prod_grupo)
  SELECT '1', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 'Coxinha', 9001, 5, 0,
      (SELECT id_prod_unidade FROM prod_unidade ORDER BY rowid LIMIT 1), s.id_prod_subgrupo, s.id_prod_grupo
    FROM (SELECT id_prod_subgrupo, id_prod_grupo FROM prod_subgrupo ORDER BY rowid LIMIT 1) AS s
  WHERE NOT EXISTS (SELECT 1 FROM produto WHERE id_produto = '1');
INSERT INTO prod_complemento (id_prod_complemento, nome, limite_minimo, limite_maximo, id_prod_subgrupo)
  SELECT 'sandbox-recheios', 'Recheios', 0, 2, (SELECT id_prod_subgrupo FROM prod_subgrupo ORDER BY rowid LIMIT 1)
  WHERE NOT EXISTS (SELECT 1 FROM prod_complemento_item WHERE id_prod_complemento_item = '7');
INSERT INTO prod_complemento_item (id_prod_complemento_item, id_prod_complemento, descricao, preco)
  SELECT '7', 'sandbox-recheios', 'Catupiry cremoso', 1.5
  WHERE NOT EXISTS (SELECT 1 FROM prod_complemento_item WHERE id_prod_complemento_item = '7');
INSERT INTO config_catalogo (id_config_catalogo, data_hora_criado, catalogo_habilitado, cor_primaria_light_mode,
    cor_primaria_dark_mode, subdominio, aviso_sonoro, notificacao_habilitada)
  SELECT 'sandbox-catalogo', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 1, 'ff112233', 'ff000000', 'mercadoexemplo',
      1, 1
  WHERE NOT EXISTS (SELECT 1 FROM config_catalogo);
INSERT INTO config_mesas_comandas (id_config_mesas_comandas, habilitado, tipo_atendimento)
  SELECT 'sandbox-mesas', 1, 0 WHERE NOT EXISTS (SELECT 1 FROM config_mesas_comandas);
INSERT INTO mesa_config (id_mesa_config, data_hora_criado, numero)
  SELECT 'sandbox-mesa-5', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 5
  WHERE NOT EXISTS (SELECT 1 FROM mesa_config WHERE numero = 5);
INSERT INTO config_balanca_etiquetadora (id_config_balanca_etiquetadora, data_hora_criado, casas_decimais,
    habilitado_balanca_etiquetadora, modo_utilizacao, modelo_balanca_etiquetadora)
  SELECT 'sandbox-balanca', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 3, 1, 0, 0
  WHERE NOT EXISTS (SELECT 1 FROM config_balanca_etiquetadora);
INSERT INTO cliente (id_cliente, data_hora_criado, nome)
  SELECT 'sandbox-cliente-crediario', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime', '-70 days'), 'Cliente do Crediário'
  WHERE NOT EXISTS (SELECT 1 FROM cliente WHERE id_cliente = 'sandbox-cliente-crediario');
INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, tipo_conta, id_cliente, positiva_negativa,
    valor, vencimento, documento)
  SELECT 'sandbox-crediario-' || parcela, strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime', '-70 days'), 0,
      'sandbox-cliente-crediario', 1, valor, strftime('%Y-%m-%dT00:00:00.000', 'now', 'localtime', prazo),
      '000.0-' || parcela || '/2'
    FROM (SELECT 1 AS parcela, 100.0 AS valor, '-40 days' AS prazo UNION ALL SELECT 2, 80.0, '+20 days')
  WHERE NOT EXISTS (SELECT 1 FROM conta_pagar_receber WHERE id_conta_pagar_receber LIKE 'sandbox-crediario-%');
COMMIT;
SQL
  # Stock and an invoice nobody received go only into this run's own folder, never into one
  # named with --data-dir.
  if [ "$1" = "$OSKEL_DATA_DIR" ]; then seed_nota_compra "$db"; fi
}

# A supplier's purchase invoice whose stock entry was made, as its finishing leaves it (the
# supplier, the product tied to its line, the entry and the stock it added), so that
# "Estoque" → "Devolução fornecedor" has an invoice to return goods from. Its document is the
# one the SEFAZ stand-in published for the shop; stored as the application stores it, zipped.
seed_nota_compra() {
  [ -n "$nota_compra" ] || return 0
  local xml="$sandbox/nota-compra-entregue.xml"
  printf '%s' "$nota_compra" | base64 -d >"$xml"
  local chave
  chave="$(grep -o '<chNFe>[0-9]\{44\}</chNFe>' "$xml" | head -1 | tr -dc '0-9')"
  # -bail: a statement that fails leaves the transaction uncommitted, never half the entry.
  sqlite3 -bail -cmd '.timeout 10000' "$1" <<SQL || echo "The sandbox purchase invoice was not seeded." >&2
BEGIN;
CREATE TEMP TABLE agora AS SELECT strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime') AS t;
CREATE TEMP TABLE documento AS SELECT zipfile('$chave.xml', readfile('$xml')) AS zip;
INSERT INTO fornecedor (id_fornecedor, data_hora_criado, razao_social, nome_fantasia, cpf_cnpj, inscricao_estadual, fone,
    logradouro, numero, cep, bairro, id_cidade)
  SELECT 'sandbox-fornecedor-aurora', t, 'Distribuidora Aurora Ltda', 'Distribuidora Aurora', '44555666000177', '123456789012',
      '1130000000', 'Praça da Sé', '100', '01001000', 'Sé', (SELECT id_cidade FROM cidade WHERE codigo_cidade = 3550308)
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM fornecedor WHERE cpf_cnpj = '44555666000177');
INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, preco_custo,
    preco_venda, margem, ncm, origem_mercadoria, codigo_produto)
  SELECT 'sandbox-produto-refrigerante', t, 'Refrigerante lata 350 ml',
      (SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN' AND data_hora_deletado IS NULL LIMIT 1),
      (SELECT id_prod_subgrupo FROM prod_subgrupo WHERE data_hora_deletado IS NULL ORDER BY data_hora_criado LIMIT 1),
      (SELECT id_prod_grupo FROM prod_grupo WHERE data_hora_deletado IS NULL ORDER BY data_hora_criado LIMIT 1),
      4.79, 7.50, 56.58, '22021000', 0, (SELECT COALESCE(MAX(codigo_produto), 0) + 1 FROM produto)
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM produto WHERE id_produto = 'sandbox-produto-refrigerante');
INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, codigo_barra, id_produto)
  SELECT 'sandbox-codigo-refrigerante', t, '7891000100103', 'sandbox-produto-refrigerante'
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM prod_cod_barras WHERE id_prod_cod_barras = 'sandbox-codigo-refrigerante');
INSERT INTO produto_fornecedor (id_produto_fornecedor, data_hora_criado, cpf_cnpj_fornecedor, id_produto, unidade_nota,
    quantidade_produto, codigo_produto_fornecedor)
  SELECT 'sandbox-produto-fornecedor-refrigerante', t, '44555666000177', 'sandbox-produto-refrigerante', 'UN', 1, 'REF-350'
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM produto_fornecedor WHERE id_produto_fornecedor = 'sandbox-produto-fornecedor-refrigerante');
INSERT INTO nota_fiscal_compra (id_nota_fiscal_compra, data_hora_criado, nome_fornecedor, cpf_cnpj_fornecedor, chave_acesso,
    serie, numero, data_hora_emissao, xml_compactado, situacao, valor_total, manifestacao_realizada)
  SELECT 'sandbox-nota-compra-4571', t, 'Distribuidora Aurora Ltda', '44555666000177', '$chave', 1, 4571, t,
      (SELECT zip FROM documento), 3, 57.50, 1
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM nota_fiscal_compra WHERE chave_acesso = '$chave');
INSERT INTO entrada (id_entrada, data_hora_criado, id_fornecedor, id_nota_fiscal_compra, tipo_entrada, data_hora)
  SELECT 'sandbox-entrada-4571', t, 'sandbox-fornecedor-aurora', 'sandbox-nota-compra-4571', 2, t
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM entrada WHERE id_entrada = 'sandbox-entrada-4571');
INSERT INTO entrada_item (id_entrada_item, data_hora_criado, quantidade, preco_custo, preco_custo_total, numero_item_nota_fiscal,
    id_produto, id_entrada)
  SELECT 'sandbox-entrada-item-4571', t, 12, 4.7916666667, 57.50, '1', 'sandbox-produto-refrigerante', 'sandbox-entrada-4571'
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM entrada_item WHERE id_entrada_item = 'sandbox-entrada-item-4571');
INSERT INTO prod_ajuste_estoque (id_prod_ajuste_estoque, data_hora_criado, id_produto, id_dispositivo, qtd_ajuste, id_entrada)
  SELECT 'sandbox-ajuste-4571', t, 'sandbox-produto-refrigerante', '00000000-0000-0000-0000-000000000000', 12, 'sandbox-entrada-4571'
    FROM agora WHERE NOT EXISTS (SELECT 1 FROM prod_ajuste_estoque WHERE id_prod_ajuste_estoque = 'sandbox-ajuste-4571');
COMMIT;
SQL
}

# The folder the application works in: the first --data-dir given to it, as it reads them,
# else the sandbox's.
data_dir="$OSKEL_DATA_DIR"
arguments=("$@")
for ((i = 0; i < ${#arguments[@]}; i++)); do
  case "${arguments[i]}" in
    --data-dir)
      if ((i + 1 < ${#arguments[@]})); then
        data_dir="${arguments[i + 1]}"
        break
      fi
      ;;
    --data-dir=*)
      data_dir="${arguments[i]#--data-dir=}"
      break
      ;;
  esac
done

# In the background, so that a signal to this script ends the application too.
"$build/app/oskel" "$@" &
app_pid=$!
if [ -n "$duas" ]; then
  echo "  A second installation (its own data folder, $sandbox/data-b) opens beside the first:"
  echo "  activate the same company there, then Configurações → \"Sincronização\" → \"Habilitar\"."
  echo "  A device joining a shop keeps its own NFC-e series and environment, and starts in production:"
  echo "  before it sells, give it a series of its own and tick \"Ambiente de homologação\" in"
  echo "  Configurações → \"Nota fiscal\"."
  # A screen driver asked for (OSKEL_SCREEN_DRIVER_SOCKET) listens beside the first one's
  # socket, so a script can drive both windows.
  OSKEL_DATA_DIR="$sandbox/data-b" OSKEL_SCREEN_DRIVER_SOCKET="${OSKEL_SCREEN_DRIVER_SOCKET:+$OSKEL_SCREEN_DRIVER_SOCKET-b}" \
    "$build/app/oskel" "$@" &
  second_pid=$!
fi
seed_settings "$data_dir" "$app_pid"
# A signal USR1 to this script places a new iFood order at the marketplace's stand-in; USR2
# has the marketplace cancel the order placed last, RTMIN+3 its customer ask to cancel it; RTMIN+1
# places a new online-catalogue order at the catalogue's, RTMIN+2 a digital-menu order for table 5,
# RTMIN+4 an unreadable catalogue order; RTMIN+5 has the drivers accept the driver app's waiting
# orders, RTMIN+6 the maps geocoder find addresses only roughly; RTMIN+7 has the store's phone
# scan the WhatsApp QR code, RTMIN+8 has the WhatsApp gateway lose the store's session.
trap 'echo ifood-pedido >&"${STAND_INS[1]}"' USR1
trap 'echo ifood-cancelar >&"${STAND_INS[1]}"' USR2
trap 'echo ifood-disputa >&"${STAND_INS[1]}"' RTMIN+3
trap 'echo catalogo-pedido >&"${STAND_INS[1]}"' RTMIN+1
trap 'echo catalogo-mesa >&"${STAND_INS[1]}"' RTMIN+2
trap 'echo catalogo-ilegivel >&"${STAND_INS[1]}"' RTMIN+4
trap 'echo entregador-aceita >&"${STAND_INS[1]}"' RTMIN+5
trap 'echo geocodificacao-imprecisa >&"${STAND_INS[1]}"' RTMIN+6
trap 'echo whatsapp-escanear >&"${STAND_INS[1]}"' RTMIN+7
trap 'echo whatsapp-sem-sessao >&"${STAND_INS[1]}"' RTMIN+8
# Short sleeps rather than "wait": two trapped signals that come together while bash waits in
# "wait" run only one trap, so two orders placed back to back gave one.
while kill -0 "$app_pid" 2>/dev/null; do sleep 0.5; done
status=0
wait "$app_pid" || status=$?
app_pid=""
exit "$status"
