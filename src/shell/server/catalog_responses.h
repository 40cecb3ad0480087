/*
 * Declares the shapes into which further JSON answers of the content server are read. Most
 * services have a data set struct, which ApiResponse wraps together with the result, and often an
 * entry struct for the list inside it. Numbers, flags, times and versions stay text, and no member
 * is optional, so a missing value can only show as an empty text or list. Each member is also
 * named in its struct's QUORVA_DESCRIBE, so a new one has to be added in both places.
 */
#pragma once

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "shell/server/api_responses.h"

/// The content server's JSON answers for the services that the player itself does not call.
/// Plain values, read from one answer.
namespace quorva::shell {

// Accounts and the app.

struct LoginApiResponseDataSet {
  // The Premember names below are aliases of this type, not copies: a member added for one login
  // is there for the other, and overloads cannot tell the two apart.
  std::string sessionKey, mktAgr, mktAgrDate, trcKey;
  QUORVA_DESCRIBE(LoginApiResponseDataSet, void, Fields(sessionKey, mktAgr, mktAgrDate, trcKey));
};
using LoginApiResponse = ApiResponse<LoginApiResponseDataSet>;
using PrememberLoginApiResponseDataSet = LoginApiResponseDataSet;
using PrememberLoginApiResponse = ApiResponse<PrememberLoginApiResponseDataSet>;

struct InitApiResponseDataSet {
  std::string clientSecret, nonce;
  QUORVA_DESCRIBE(InitApiResponseDataSet, void, Fields(clientSecret, nonce));
};
using InitApiResponse = ApiResponse<InitApiResponseDataSet>;

// Has two of the login's four members, but is a type of its own, so a function that takes a login
// data set does not accept it.
struct InsertApiResponseDataSet {
  std::string sessionKey, trcKey;
  QUORVA_DESCRIBE(InsertApiResponseDataSet, void, Fields(sessionKey, trcKey));
};
using InsertApiResponse = ApiResponse<InsertApiResponseDataSet>;

struct StatusApiResponseDataSet {
  // This message belongs to the data. It is not the message of the result, which ReadAnswer uses
  // as the reason for a failure.
  std::string status, message;
  QUORVA_DESCRIBE(StatusApiResponseDataSet, void, Fields(status, message));
};
using StatusApiResponse = ApiResponse<StatusApiResponseDataSet>;

// For answers without data. It is no ApiResponse, but its member is called result as well, the
// name under which ReadAnswer looks for the code. The delete and collect status names below are
// this same type.
struct UpdateApiResponse {
  CommonResponseResult result;
  QUORVA_DESCRIBE(UpdateApiResponse, void, Fields(result));
};
using DeleteApiResponse = UpdateApiResponse;
using UpdateCollectStatusListApiResponse = UpdateApiResponse;

struct AppUpdateInfo {
  // Compare versions number by number: as plain text, "1.10.0" would come before "1.9.0", because
  // '1' is less than '9'.
  std::string updateType, latestVersion, updateMessage;
  QUORVA_DESCRIBE(AppUpdateInfo, void, Fields(updateType, latestVersion, updateMessage));
};

// One entry of resourceList. A resource is found by searching for its tag, and nothing here keeps
// two entries from having the same one.
struct AppResource {
  std::string tag, version, fileUrl;
  QUORVA_DESCRIBE(AppResource, void, Fields(tag, version, fileUrl));
};

struct AppVersionDataSet {
  AppUpdateInfo appUpdateInfo;
  std::vector<AppResource> resourceList;
  QUORVA_DESCRIBE(AppVersionDataSet, void, Fields(appUpdateInfo, resourceList));
};
using AppVersionResponse = ApiResponse<AppVersionDataSet>;

// One code, despite the name; the list is in the next struct. The order is text, so convert it
// before sorting, or "10" comes before "9".
struct CommonCodeListDataSet {
  std::string code, name, order;
  QUORVA_DESCRIBE(CommonCodeListDataSet, void, Fields(code, name, order));
};

struct CommonCodeListApiResponseDataSet {
  std::vector<CommonCodeListDataSet> codeList;
  QUORVA_DESCRIBE(CommonCodeListApiResponseDataSet, void, Fields(codeList));
};
using CommonCodeListApiResponse = ApiResponse<CommonCodeListApiResponseDataSet>;

// Objects, themes and animals.
using ObjectListResult = CommonResponseResult;
using ThemeListResult = CommonResponseResult;
using ThemeQelListResult = CommonResponseResult;
using AnimalThemeListResult = CommonResponseResult;

struct ObjectListApiDataSet {
  // The members that start with "is" are texts, not booleans. Compare them with a value: a test
  // for emptiness would take "false" for true.
  std::string objectId, title, desc, type, aniType, isTutorial, order, isCenter, isCustom, isNew, isHot, aniCnt,
      keyValue;
  QUORVA_DESCRIBE(ObjectListApiDataSet, void,
                  Fields(objectId, title, desc, type, aniType, isTutorial, order, isCenter, isCustom, isNew, isHot,
                         aniCnt, keyValue));
};

struct ObjectListApiResponseDataSet {
  // Read beside the list, and not tied to its size. Loops should go by objectList itself; the same
  // holds for the other counts in these structs.
  std::string count;
  std::vector<ObjectListApiDataSet> objectList;
  QUORVA_DESCRIBE(ObjectListApiResponseDataSet, void, Fields(count, objectList));
};
using ObjectListApiResponse = ApiResponse<ObjectListApiResponseDataSet>;

// Used twice, as an entry of the answer below and inside each ThemeListDataSet, so a change here
// touches both. It does not name its theme: inside a ThemeListDataSet that is the enclosing one,
// while a reader of the separate answer has to know it.
struct ThemeQelListDataSet {
  std::string objectId, qelId, isCenter, version;
  QUORVA_DESCRIBE(ThemeQelListDataSet, void, Fields(objectId, qelId, isCenter, version));
};

struct ThemeQelListApiResponseDataSet {
  std::string count;
  std::vector<ThemeQelListDataSet> qelList;
  QUORVA_DESCRIBE(ThemeQelListApiResponseDataSet, void, Fields(count, qelList));
};
using ThemeQelListApiResponse = ApiResponse<ThemeQelListApiResponseDataSet>;

// Stands for an object around the array, so a theme's points are at gps.data and there can be
// several or none. The areas further down hold a single GpsData directly.
struct ThemeListGpsDataSet {
  std::vector<GpsData> data;
  QUORVA_DESCRIBE(ThemeListGpsDataSet, void, Fields(data));
};

struct ThemeListDataSet {
  std::string themeId, title, name, desc, image, thumbnail0, thumbnail1;
  ThemeListGpsDataSet gps;
  // Two separate pairs of start and end, kept as unparsed text. Nothing here checks that a start
  // lies before its end.
  std::string colorCode, order, vStartTime, vEndTime, rStartTime, rEndTime, isDefault, isForceUpdate;
  std::vector<ThemeQelListDataSet> qelList;
  // Themes nested in a theme, by a text key. They are held through Shared because the struct is
  // still incomplete at this point and could not contain itself by value.
  OrderedMap<std::string, Shared<ThemeListDataSet>> global;
  QUORVA_DESCRIBE(ThemeListDataSet, void,
                  Fields(themeId, title, name, desc, image, thumbnail0, thumbnail1, gps, colorCode, order, vStartTime,
                         vEndTime, rStartTime, rEndTime, isDefault, isForceUpdate, qelList, global));
};

struct ThemeListApiResponseDataSet {
  std::string count;
  std::vector<ThemeListDataSet> themeList;
  QUORVA_DESCRIBE(ThemeListApiResponseDataSet, void, Fields(count, themeList));
};
using ThemeListApiResponse = ApiResponse<ThemeListApiResponseDataSet>;

// Close to ObjectListApiDataSet, but identified by qelId, with allReveal added and without
// aniType, isTutorial and keyValue.
struct AnimalListDataSet {
  std::string qelId, title, desc, type, allReveal, order, isCenter, isCustom, isNew, isHot, aniCnt;
  QUORVA_DESCRIBE(AnimalListDataSet, void,
                  Fields(qelId, title, desc, type, allReveal, order, isCenter, isCustom, isNew, isHot, aniCnt));
};

struct AnimalListApiResponseDataSet {
  // The page's numbers come back as text. A page can hold fewer entries than pgSize says, for
  // example 12 with a pgSize of "80".
  std::string pgSize, pgNum, count;
  std::vector<AnimalListDataSet> animalList;
  QUORVA_DESCRIBE(AnimalListApiResponseDataSet, void, Fields(pgSize, pgNum, count, animalList));
};
using AnimalListApiResponse = ApiResponse<AnimalListApiResponseDataSet>;

// One pair of a theme and a qelId. The list is flat: a qelId that belongs to three themes takes
// three entries, and grouping them is up to the reader.
struct AnimalThemeQELListDataSet {
  std::string themeId, qelId;
  QUORVA_DESCRIBE(AnimalThemeQELListDataSet, void, Fields(themeId, qelId));
};

struct AnimalThemeListApiResponseDataSet {
  std::string count;
  // Has the same name as the list in ThemeQelListApiResponseDataSet, but other entries: these name
  // a theme and have no objectId, isCenter or version.
  std::vector<AnimalThemeQELListDataSet> qelList;
  QUORVA_DESCRIBE(AnimalThemeListApiResponseDataSet, void, Fields(count, qelList));
};
using AnimalThemeListApiResponse = ApiResponse<AnimalThemeListApiResponseDataSet>;

// Areas.

struct AreaListDataSet {
  std::string areaId, title, desc;
  GpsData gps;
  std::string image, order;
  QUORVA_DESCRIBE(AreaListDataSet, void, Fields(areaId, title, desc, gps, image, order));
};

struct AreaListApiResponseDataSet {
  std::string count;
  std::vector<AreaListDataSet> areaList;
  QUORVA_DESCRIBE(AreaListApiResponseDataSet, void, Fields(count, areaList));
};
using AreaListApiResponse = ApiResponse<AreaListApiResponseDataSet>;

struct DetailAreaListDataSet {
  // The areaId refers to an AreaListDataSet. Nothing here makes sure that this area was read too,
  // so a lookup has to allow for a miss.
  std::string detailAreaId, areaId, title, desc;
  GpsData gps;
  std::string image, order, actionType, actionData, mapImageUrl;
  QUORVA_DESCRIBE(DetailAreaListDataSet, void,
                  Fields(detailAreaId, areaId, title, desc, gps, image, order, actionType, actionData, mapImageUrl));
};

struct DetailAreaListApiResponseDataSet {
  std::string count;
  std::vector<DetailAreaListDataSet> detailAreaList;
  QUORVA_DESCRIBE(DetailAreaListApiResponseDataSet, void, Fields(count, detailAreaList));
};
using DetailAreaListApiResponse = ApiResponse<DetailAreaListApiResponseDataSet>;

struct RestaurantListDataSet {
  // Names its detail area only. The area is two steps away: from detailAreaId to the
  // DetailAreaListDataSet, and from there by areaId.
  std::string restaurantId, detailAreaId, title, desc;
  GpsData gps;
  std::string image, linkUrl, order;
  QUORVA_DESCRIBE(RestaurantListDataSet, void,
                  Fields(restaurantId, detailAreaId, title, desc, gps, image, linkUrl, order));
};

struct RestaurantListApiResponseDataSet {
  std::string count;
  std::vector<RestaurantListDataSet> restaurantList;
  QUORVA_DESCRIBE(RestaurantListApiResponseDataSet, void, Fields(count, restaurantList));
};
using RestaurantListApiResponse = ApiResponse<RestaurantListApiResponseDataSet>;

// The social gallery.

struct SocialFile {
  // Shared by the gallery blocks, the search result and the UGC list. Width and height are text;
  // divide them as floating point numbers, since 1080 / 1920 is 0 in integers and 0.5625
  // otherwise.
  std::string fileId, fileUrl, fileWidth, fileHeight, thumbnail, thumbnailUrl, thumbnailWidth, thumbnailHeight,
      cDatetime, status, order;
  QUORVA_DESCRIBE(SocialFile, void,
                  Fields(fileId, fileUrl, fileWidth, fileHeight, thumbnail, thumbnailUrl, thumbnailWidth,
                         thumbnailHeight, cDatetime, status, order));
};

// A struct for a single text, because the list holds objects such as {"hashtag": "sea"} and not
// bare texts. SocialAccount is alike.
struct SocialHashTag {
  std::string hashtag;
  QUORVA_DESCRIBE(SocialHashTag, void, Fields(hashtag));
};

struct SocialAccount {
  std::string account;
  QUORVA_DESCRIBE(SocialAccount, void, Fields(account));
};

struct SocialCuration {
  std::string curationId, title;
  QUORVA_DESCRIBE(SocialCuration, void, Fields(curationId, title));
};

struct SocialGalleryLayoutDataSet {
  // The curation is given by two flat members here, not by a nested SocialCuration.
  std::string blockId, type, name, order, curationId, curationTitle, count;
  std::vector<SocialFile> fileList;
  QUORVA_DESCRIBE(SocialGalleryLayoutDataSet, void,
                  Fields(blockId, type, name, order, curationId, curationTitle, count, fileList));
};

// Has no count of its own; each block counts its files itself.
struct SocialGalleryLayoutApiResponseDataSet {
  std::vector<SocialGalleryLayoutDataSet> blockList;
  QUORVA_DESCRIBE(SocialGalleryLayoutApiResponseDataSet, void, Fields(blockList));
};
using SocialGalleryLayoutApiResponse = ApiResponse<SocialGalleryLayoutApiResponseDataSet>;

// Three independent lists in one answer, each with its own count, while pgSize and pgNum are there
// once for all. One list can be empty while another is not.
struct SocialSearchResultApiResponseDataSet {
  std::string pgSize, pgNum, fileCount;
  std::vector<SocialFile> fileList;
  std::string hashtagCount;
  std::vector<SocialHashTag> hashtagList;
  std::string accountCount;
  std::vector<SocialAccount> accountList;
  QUORVA_DESCRIBE(SocialSearchResultApiResponseDataSet, void,
                  Fields(pgSize, pgNum, fileCount, fileList, hashtagCount, hashtagList, accountCount, accountList));
};
using SocialSearchResultApiResponse = ApiResponse<SocialSearchResultApiResponseDataSet>;

struct SocialUgcListApiResponseDataSet {
  std::string pgSize, pgNum, count;
  std::vector<SocialFile> fileList;
  QUORVA_DESCRIBE(SocialUgcListApiResponseDataSet, void, Fields(pgSize, pgNum, count, fileList));
};
using SocialUgcListApiResponse = ApiResponse<SocialUgcListApiResponseDataSet>;

// Repeats the members of SocialFile up to status instead of containing one, as the JSON has them
// all on one level. A change to those has to be made in both structs. There is no order here.
struct SocialUgcDetailListDataSet {
  std::string fileId, fileUrl, fileWidth, fileHeight, thumbnail, thumbnailUrl, thumbnailWidth, thumbnailHeight,
      cDatetime, status, title, desc, category, fileType, userInfo, objectId, themeId, isMyLike, isMyUGC, likeCount;
  std::vector<SocialHashTag> hashtagList;
  std::string placeInfo, shortUrl;
  QUORVA_DESCRIBE(SocialUgcDetailListDataSet, void,
                  Fields(fileId, fileUrl, fileWidth, fileHeight, thumbnail, thumbnailUrl, thumbnailWidth,
                         thumbnailHeight, cDatetime, status, title, desc, category, fileType, userInfo, objectId,
                         themeId, isMyLike, isMyUGC, likeCount, hashtagList, placeInfo, shortUrl));
};

struct SocialUgcDetailListApiResponseDataSet {
  // A list even for details, so check that it is not empty before taking the first entry.
  std::vector<SocialUgcDetailListDataSet> fileList;
  QUORVA_DESCRIBE(SocialUgcDetailListApiResponseDataSet, void, Fields(fileList));
};
using SocialUgcDetailListApiResponse = ApiResponse<SocialUgcDetailListApiResponseDataSet>;

}  // namespace quorva::shell
