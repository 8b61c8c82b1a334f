# SPDX-License-Identifier: MIT
# Writes the site's page, manifest and service worker into SITE from the templates in SOURCE,
# once the files they load are built:
#   cmake -DSOURCE=web -DSITE=site -P make-site.cmake
# The page gets the sizes of what it downloads (its progress bar counts bytes as they arrive,
# whether or not the server compresses them); the worker gets the list of the site's files and a
# version made of their hashes, so that each new build caches afresh under a new name.
foreach(name wander.js wander.wasm game.js game.data icon-192.png icon-512.png)
  if(NOT EXISTS ${SITE}/${name})
    message(FATAL_ERROR "${SITE}/${name} is missing: build the site first")
  endif()
endforeach()

set(sizes "")
foreach(name wander.js wander.wasm game.js game.data)
  file(SIZE ${SITE}/${name} size)
  string(APPEND sizes "\"${name}\": ${size}, ")
endforeach()
string(REGEX REPLACE ", $" "" WANDER_SIZES "{${sizes}}")
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/manifest.json ${SITE}/manifest.webmanifest COPYONLY)

set(files index.html manifest.webmanifest wander.js wander.wasm game.js game.data icon-192.png
    icon-512.png)
set(hashes "")
set(listed "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${hash}")
  string(APPEND listed "'${name}', ")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 WANDER_VERSION)
string(REGEX REPLACE ", $" "" WANDER_FILES "${listed}")
configure_file(${SOURCE}/sw.js ${SITE}/sw.js @ONLY)
