/*
 * Checks how forms become requests to the cloud and how its answers become results or error codes.
 * The fixture publishes two products to a local server, and its helpers run one call to its end
 * and return the outcome. TakeRequests hands over the requests seen since it was last called, so a
 * test can look at what was really sent. Answer puts a fixed reply in place of the server's own.
 */
#include "packages/cloud/code_tables.h"
#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/cloud/upload_forms.h"
#include "tests/support/packages/packages_test.h"

namespace quorva::packages {
namespace {

using namespace testing;
using samples::ProductPacker;
using samples::ServerAnswer;
using samples::ServerRequest;
using Connection = OrvantCloudConnection;

// Makes a form with its defaults, changes it with the given function and returns it, so that a
// form can be built inside an expression.
template <class Form>
Form Filled(auto fill) {
  Form form;
  fill(form);
  return form;
}

class CloudTest : public test::PackagesTest {
 protected:
  // The member routes reply with "done", which a test reads back as the result text. Creating a
  // product is answered with 500, yet the test of a missing file expects 2011.
  CloudTest() {
    cloud.Route("/api/member/*", [](const ServerRequest&) { return ServerAnswer{.body = "done"}; });
    cloud.Route("/api/app/product/create.do", [](const ServerRequest&) { return ServerAnswer{.status = 500}; });
    // Turns up as key=member in the addresses of the member API and of ProductsDerivativesForm.
    Connection::SetMemberKey("member");
    ProductPacker("cat", "Tabby cat").Add(VOPType::Video, "clip", "").Publish(cloudFolder.Path());
    ProductPacker("dog", "Dog").Add(VOPType::Video, "clip", "").Publish(cloudFolder.Path());
  }

  test::Outcome<OrvantCloudDownloadHandler> Send(const APIForm& form, std::string tag = {}) {
    return Run<OrvantCloudDownloadHandler>([&](auto options) {
      Connection::SendRequest(form, {options.onComplete, options.onError, {}, tag});
    });
  }

  auto GetInfo(const ProductQuery& query) {
    return Run<Shared<ProductInfoData>>([&](auto options) { OrvantBrowser::GetProductInfo(query, options); });
  }

  auto GetList(const ProductsForm& form = {}) {
    return Run<std::vector<ProductsData>>([&](auto options) { OrvantBrowser::GetProductList(form, options); });
  }

  // Body and type are captured by copy, because the handler runs after this function has returned.
  // The reply stays in force until the next Answer or Spoil.
  void Answer(std::string body, std::string contentType = ServerAnswer::kJson) {
    Spoil([=](const ServerRequest&, ServerAnswer& answer) { answer = {.contentType = contentType, .body = body}; });
  }
};

TEST_F(CloudTest, EachFormHasItsAddress) {
  // The keys differ, so an address shows which of them its form took.
  Connection::Initialize({.CategoryListAPIKey = "k1",
                          .ProductListAPIKey = "k2",
                          .TagSearchProductListAPIKey = "k3",
                          .ProductDetailInfoAPIKey = "k5",
                          .ProductFileDownloadAPIKey = "k7",
                          .StreamingURLAPIKey = "k8",
                          .UseCustomUrl = true,
                          .CustomUrl = "H"});
  // The empty id separates two habits: ProductsDerivativesForm and filterCode leave it out, while
  // ProductInfosForm sends it as "ids=".
  const std::vector<std::string> ids{"a", "", "b"};
  const auto url = Connection::CreateURL;

  // Reserved characters are escaped and other text goes as UTF-8 bytes, so 한 becomes three
  // escapes. The unset id is still sent, with no value.
  EXPECT_EQ(url(Filled<LoginForm>([](auto& form) { form.pass = "a b&c=한"; })),
            "H/api/app/key.do?id=&pass=a%20b%26c%3D%ED%95%9C");
  EXPECT_EQ(url(CategoryForm()), "H/api/app/category.do?key=k1&pdTypeCode=");
  EXPECT_EQ(url(ProductsForm()), "H/api/app/products.do?key=k2&pdTypeCode=6000&firstIndex=1&lastIndex=10");
  EXPECT_THAT(
      url(Filled<ProductsForm>([&](auto& form) { form.filterCode = ids, form.keyword = form.orderCode = "x"; })),
      EndsWith("=10&keyword=x&filterCode=a&filterCode=b&orderCode=x"));
  EXPECT_EQ(url(ProductsGroupForm()), "H/api/app/products/group.do?key=k3&searchVal=&firstIndex=0&lastIndex=0");
  EXPECT_EQ(url(Filled<ProductsDerivativesForm>([&](auto& form) { form.ids = ids; })),
            "H/api/app/products/derivatives.do?key=member&ids=a&ids=b");
  // Codes are joined by commas, so a comma inside one must be escaped: "2,0" becomes 2%2C0 and
  // stays one code.
  EXPECT_EQ(url(Filled<ProductInfoForm>([](auto& form) {
              form.id = "p1", form.qelOSCode = {"1000", "2,0"};
            })),
            "H/api/app/product/info.do?key=k5&id=p1&qelOSCode=1000,2%2C0");
  EXPECT_EQ(url(Filled<ProductInfosForm>([&](auto& form) { form.ids = ids; })),
            "H/api/app/product/infos.do?key=k5&ids=a&ids=&ids=b");
  EXPECT_EQ(url(ProductFileForm()), "H/api/app/product/file.do?key=k7&fileID=&fileSeq=");
  // Choosing the member API changes both the path and the key.
  EXPECT_EQ(url(Filled<ProductFileForm>([](auto& form) { form.api = OpenAPI::member; })),
            "H/api/member/product/file.do?key=member&fileID=&fileSeq=");
  EXPECT_EQ(url(ProductFileStreamingURLForm()), "H/api/app/product/file/streamingURL.do?key=k8&fileID=");
  EXPECT_EQ(url(TavrexProductsForm()), "H/api/app/tavrex/products.do?key=&id=&firstIndex=");
  EXPECT_EQ(url(CloudBuildStatusForm()), "H/api/member/product/buildStatusInfo.do?key=member&id=");
  EXPECT_EQ(url(ProductStateUpdateForm()), "H/api/app/product/state/update.do");
  EXPECT_EQ(Send(ProductsCompanyForm()).code, 2005);
}

TEST_F(CloudTest, TheTagChoosesWhetherPlatformHeadersAreSent) {
  // The list has to be there before Restart, and the platform texts are set after it.
  AddResource("BrowserCoreConfigList.json", R"({"$type": "BrowserCoreConfigList",
      "subConfigList": [{"tag": "telling", "Config": {"InitPlatforminfo": true}}]})");
  Restart();
  OrvantBrowser::InitPlatformInfo("phone", "14/Android", "quorvaar/1");
  Send(ProductsForm());
  Send(ProductsForm(), "telling");
  Send(CloudBuildCreateForm(), "telling");

  const std::vector<ServerRequest> requests = TakeRequests();
  // Requests are compared in the order of sending. The spelling matters: x-unity_info with an
  // underscore for the product list, x-unity-info with a hyphen for the build form.
  EXPECT_THAT(requests.at(0).headers,
              AllOf(testing::Contains(Key("x-unity_info")), Not(testing::Contains(Key("x-os-info")))));
  EXPECT_THAT(requests.at(1).headers, IsSupersetOf({Pair("x-device-info", "phone"), Pair("x-os-info", "14/Android"),
                                                    Pair("x-service-info", "quorvaar/1")}));
  EXPECT_THAT(requests.at(2).headers, AllOf(testing::Contains(Key("x-unity-info")), testing::Contains(Key("x-os-info")),
                                            Not(testing::Contains(Key("x-unity_info")))));
}

TEST_F(CloudTest, UploadsCarryTheirFieldsAndFiles) {
  CloudBuildUpdateForm build;
  build.id = "cat";
  build.repositoryURL = "repository";
  build.userPassword = "s3cret";
  // The empty path is skipped, so a single part with the file's content arrives.
  build.screenshots = {"", cloudFolder.Write("shot.png", "picture")};
  EXPECT_EQ(Send(build).result.resultText, "done");
  const ServerRequest sent = TakeRequests().at(0);
  EXPECT_THAT(sent.headers.at("content-type"), StartsWith("multipart/form-data"));
  // The trailing spaces belong to the expected field names. The name was never set here and is
  // still sent, empty.
  EXPECT_THAT(sent.query, IsSupersetOf({Pair("key", "member"), Pair("id", "cat"), Pair("repositoryURL  ", "repository"),
                                        Pair("name ", "")}));
  EXPECT_THAT(sent.Params("screenshots"), ElementsAre("picture"));
  EXPECT_THAT(sent.query, Not(testing::Contains(Key(AnyOf("ver", "subCategoryCd")))));

  // A form without files goes out URL-encoded, and the & must survive as part of the id.
  Send(Filled<ProductDeleteForm>([](auto& form) { form.id = "a&b"; }));
  const ServerRequest plain = TakeRequests().at(0);
  EXPECT_EQ(plain.headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(plain.Param("id"), "a&b");

  // A request still arrives for the missing file, but without any fields.
  EXPECT_EQ(Send(Filled<ProductCreateForm>([](auto& form) { form.file = "nowhere.zip"; })).code, 2011);
  EXPECT_THAT(TakeRequests().at(0).query, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't find file: nowhere.zip"));
}

TEST_F(CloudTest, AnswersForTheCatalogue) {
  EXPECT_THAT(GetList().result, SizeIs(2));
  // The keyword spans a space, so it has to match inside "Tabby cat" and not word by word.
  EXPECT_THAT(GetList(Filled<ProductsForm>([](auto& form) { form.keyword = "y c"; })).result,
              ElementsAre(Field(&ProductsData::id, "cat")));
  EXPECT_EQ(GetInfo({"dog"}).result->name, "Dog");
  EXPECT_THAT(GetInfo({"dog", {}, {{"2000"}}}).result->qelList, IsEmpty());

  // Eel was never published. It is left out and the others keep their order, so the cat is at
  // index 1.
  const auto infos = Run<std::vector<ProductInfosData>>([](auto options) {
    OrvantBrowser::GetProductInfos({"dog", "eel", "cat"}, options);
  });
  ASSERT_THAT(infos.result, SizeIs(2));
  EXPECT_EQ(infos.result[1].info->name, "Tabby cat");
}

TEST_F(CloudTest, RefusalsAndUnreadableAnswersAreErrors) {
  // The reply names another id, yet the result must carry the one asked for.
  Answer(R"({"result": {"resultCode": "200", "pdId": "other"}})", "text/html;charset=x");
  EXPECT_EQ(GetInfo({"dog"}).result->pdId, "dog");
  // A result code of 200 is not enough: this reply must end in 2007.
  Answer(R"({"result": {"resultCode": "200"}})", "application/json; charset=utf-8");
  EXPECT_EQ(GetInfo({"dog"}).code, 2007);

  Answer(R"({"result": {"resultCode": "403"}})");
  const auto refused = GetList();
  EXPECT_EQ(refused.code, 403);
  EXPECT_EQ(refused.message, "Server has returned fail code");

  // No JSON at all, JSON without a result, and a result code that is not a number.
  for (const char* body : {"<html>", "{}", R"({"result": {"resultCode": "no"}})"}) {
    Answer(body);
    EXPECT_EQ(GetInfo({"dog"}).message, "json parse error");
    EXPECT_EQ(GetList().code, 4000);
  }
}

TEST(CodeTables, EndWhereTheirEnumerationsDo) {
  EXPECT_EQ(CategoryEnum::GetCategoryCode(CategoryEnum::Category::HairBand), "CT_16010101600070011");
  EXPECT_EQ(CategoryEnum::GetCategoryCode(CategoryEnum::Category::PhotoFrameEvent), "CT_16010101600080006");
  // 24 has no entry in the table and must give an empty result.
  EXPECT_FALSE(CategoryEnum::GetCategoryCode(static_cast<CategoryEnum::Category>(24)));
  EXPECT_EQ(ProductTypeEnum::GetProductTypeCode(ProductTypeEnum::ProductType::QEL), "6000");
  EXPECT_FALSE(OrvantErrorCodeEnum::GetOrvantErrorCode(OrvantErrorCode::None));
}

}  // namespace
}  // namespace quorva::packages
