# Writes the browser build's service worker into `folder` from `template`: the build's name and each of the `files`
# (separated by "|") with its SHA-256, by which the worker tells one build's files from another's.
# Usage: cmake -D folder=... -D template=... -D files=a|b -P ServiceWorker.cmake
string(REPLACE "|" ";" files "${files}")
set(listing "")
set(hashes "")
foreach(file IN LISTS files)
    file(SHA256 "${folder}/${file}" hash)
    string(APPEND listing "\n  { name: '${file}', sha256: '${hash}' },")
    string(APPEND hashes "${hash}")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 KORVEL_BUILD)
set(KORVEL_FILES "[${listing}\n]")
# Written only when it changes, so that an unchanged build stays the same build for the browser.
configure_file("${template}" "${folder}/sw.js" @ONLY)
