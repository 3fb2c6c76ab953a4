#pragma once

#include <curl/curl.h>

#include "engine/core/LateLibrary.h"

namespace Engine {

/// libcurl's functions. It brings some thirty other libraries, which every start would pay for although most runs send
/// nothing, so it is not linked: the first call of Api loads it.
struct Curl {
    /// On any thread. Throws a std::runtime_error when the library is not installed.
    static const Curl& Api();

#define ENGINE_CURL_FUNCTION(member, name) ENGINE_LATE_FUNCTION("libcurl.so.4", member, name)
    ENGINE_CURL_FUNCTION(EasyCleanup, curl_easy_cleanup);
    ENGINE_CURL_FUNCTION(EasyGetinfo, curl_easy_getinfo);
    ENGINE_CURL_FUNCTION(EasyInit, curl_easy_init);
    ENGINE_CURL_FUNCTION(EasySetopt, curl_easy_setopt);
    ENGINE_CURL_FUNCTION(EasyStrerror, curl_easy_strerror);
    ENGINE_CURL_FUNCTION(Free, curl_free);
    ENGINE_CURL_FUNCTION(MultiAddHandle, curl_multi_add_handle);
    ENGINE_CURL_FUNCTION(MultiCleanup, curl_multi_cleanup);
    ENGINE_CURL_FUNCTION(MultiInfoRead, curl_multi_info_read);
    ENGINE_CURL_FUNCTION(MultiInit, curl_multi_init);
    ENGINE_CURL_FUNCTION(MultiPerform, curl_multi_perform);
    ENGINE_CURL_FUNCTION(MultiPoll, curl_multi_poll);
    ENGINE_CURL_FUNCTION(MultiRemoveHandle, curl_multi_remove_handle);
    ENGINE_CURL_FUNCTION(MultiWakeup, curl_multi_wakeup);
    ENGINE_CURL_FUNCTION(SlistAppend, curl_slist_append);
    ENGINE_CURL_FUNCTION(SlistFreeAll, curl_slist_free_all);
    ENGINE_CURL_FUNCTION(Url, curl_url);
    ENGINE_CURL_FUNCTION(UrlCleanup, curl_url_cleanup);
    ENGINE_CURL_FUNCTION(UrlGet, curl_url_get);
    ENGINE_CURL_FUNCTION(UrlSet, curl_url_set);
#undef ENGINE_CURL_FUNCTION
};

}  // namespace Engine
