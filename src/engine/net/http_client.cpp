/*
 * Runs HTTP exchanges through libcurl's multi interface on one worker thread and hands each result
 * back as a task. Send wraps the request in a shared Transfer, takes a Background ticket for it
 * and queues it; the worker gives it a curl handle, lets the callbacks fill the response and
 * finishes the ticket, whose callback raises onExchange and then completes the task. The mutex
 * guards only the queue. A Transfer itself has no lock: it changes hands at Enqueue and again at
 * Finish, so neither side may touch it outside its turn.
 */
#include "engine/net/http_client.h"

#include "engine/async/background.h"
#include "engine/base/text/text.h"

#include <curl/curl.h>

namespace engine {
namespace {

using Failure = HttpResponse::Failure;

/// One exchange. It belongs to the worker's thread from when it is queued until its ticket is finished.
struct Transfer {
    HttpRequest request;
    HttpResponse response;
    Background::Ticket ticket = 0;
    size_t largestBody = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, &curl_slist_free_all};
};

// Curl passes the element size, which is always 1, and then the byte count. Returning anything but
// that count aborts the transfer with CURLE_WRITE_ERROR, which FailureOf turns into TooLarge. The
// limit counts decompressed bytes: with a limit of 100 and 90 held, a piece of 10 fits and one of
// 11 ends the exchange.
size_t OnBody(char* data, size_t, size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.response.body.size() + size > transfer.largestBody)
        return 0;
    transfer.response.body.append(data, size);
    return size;
}

size_t OnHeader(char* data, size_t, size_t size, void* context) {
    std::vector<HttpHeader>& headers = static_cast<Transfer*>(context)->response.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/"))
        headers.clear(); // those so far belonged to an interim reply
    else if (const size_t colon = line.find(':'); colon != line.npos)
        headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    return size;
}

/// A line break in a value would start a header of its own.
std::string HeaderLine(const HttpHeader& header) {
    // Curl reads "Name:" with nothing after it as an order to leave that header out, so an empty
    // value is written as "Name;", which sends the header empty.
    std::string line = header.name + (header.value.empty() ? ";" : ": " + header.value);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

CURL* Prepare(Transfer& transfer, const HttpClient::Settings& settings) {
    const HttpRequest& request = transfer.request;
    curl_slist* lines = curl_slist_append(nullptr, "Expect:"); // saves a round trip before a large body
    for (const HttpHeader& header : request.headers)
        lines = curl_slist_append(lines, HeaderLine(header).c_str());
    transfer.headerLines.reset(lines);
    transfer.largestBody = settings.largestBody;

    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, lines);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    // Curl takes 0 as no limit at all, so a timeout of 0.0004 seconds, which truncates to 0 ms,
    // becomes 1 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    if (request.method != "GET") {
        if (request.method != "POST")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // POSTFIELDS makes the request a POST, and CUSTOMREQUEST only replaces the method word.
        // Curl reads the body from the Transfer without copying it, and the explicit size lets it
        // hold zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (!settings.trustedCertificates.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, settings.trustedCertificates.c_str());
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
    return handle;
}

Failure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return Failure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION: return Failure::Untrusted;
    case CURLE_WRITE_ERROR: return Failure::TooLarge;
    default: return Failure::Unreachable;
    }
}

} // namespace

class HttpClient::Worker {
public:
    explicit Worker(Settings settings) : settings(std::move(settings)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Worker() {
        thread.request_stop();
        curl_multi_wakeup(multi);
        thread.join();
        // The join leaves this thread alone with the handles, and each has to leave multi before
        // multi is cleaned up.
        while (!running.empty())
            Retire(running.begin()->first);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Enqueue(std::shared_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

private:
    void Run(const std::stop_token& stop) {
        constexpr int longestNapMs = 1000;
        while (!stop.stop_requested()) {
            StartQueued();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count))
                Conclude(message->easy_handle, message->data.result);
            // Sleeps until a socket is ready, a wakeup comes or the time is up. A wakeup that
            // comes before the poll makes it return at once, so a transfer queued just after
            // StartQueued is not left waiting.
            curl_multi_poll(multi, nullptr, 0, longestNapMs, nullptr);
        }
    }

    void StartQueued() {
        const std::scoped_lock lock(mutex);
        for (std::shared_ptr<Transfer>& transfer : std::exchange(queue, {})) {
            CURL* handle = Prepare(*transfer, settings);
            running.emplace(handle, std::move(transfer));
            curl_multi_add_handle(multi, handle);
        }
    }

    void Conclude(CURL* handle, CURLcode result) {
        Transfer& transfer = *running.at(handle);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // Any HTTP status counts as an answer, so a 404 gives status 404 and no failure. A failure
        // replaces the whole response, which drops the headers and body received so far.
        if (result == CURLE_OK)
            transfer.response.status = static_cast<int>(status);
        else
            transfer.response = {.failure = FailureOf(result), .error = curl_easy_strerror(result)};

        // Copied because the reference to the transfer is not to be used once Retire has erased
        // its entry. Finish comes last, since it gives the response over to the ticket's callback.
        const Background::Ticket ticket = transfer.ticket;
        Retire(handle);
        background.Finish(ticket);
    }

    void Retire(CURL* handle) {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        running.erase(handle);
    }

    const Settings settings;
    Background& background = Background::Get();
    CURLM* multi = nullptr;
    std::map<CURL*, std::shared_ptr<Transfer>> running;
    std::mutex mutex; ///< guards the queue
    std::vector<std::shared_ptr<Transfer>> queue;
    std::jthread thread;
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers)
        if (EqualsIgnoringCase(header.name, name))
            return header.value;
    return std::nullopt;
}

HttpClient::HttpClient(Settings settings) : worker(std::make_unique<Worker>(std::move(settings))) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    const auto transfer = std::make_shared<Transfer>(std::move(request));
    const CompletionSource<HttpResponse> source;
    transfer->ticket = Background::Get().Begin([transfer, source] {
        if (const HttpClient* client = Find())
            client->onExchange.Raise(transfer->request, transfer->response);
        source.Complete(std::move(transfer->response));
    });
    // The ticket is stored before the transfer is queued, because the worker reads it without a
    // lock.
    worker->Enqueue(transfer);
    return source.GetTask();
}

} // namespace engine
